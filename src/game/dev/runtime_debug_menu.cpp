/*
 * Draws a diagnostic panel over the game and acts on the scene's materials. `Update` watches for
 * corner taps that toggle the panel, while `DrawPanel`, subscribed to the GUI event, draws it and
 * routes its buttons. The report is text built by `RefreshDiagnostics` and kept until the next
 * refresh, so it shows the scene as it was then. Whether a shader counts as broken is decided
 * through `isSupported`, and replacements go through `ReplaceShaders`, which refreshes the report
 * itself.
 */
#include "game/dev/runtime_debug_menu.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/dev/dev_gui.h"
#include "engine/input/pointers.h"
#include "engine/platform/application.h"
#include "engine/platform/system_info.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

constexpr const char* kLitShader = "Lit";
constexpr const char* kUnlitShader = "Unlit";
constexpr Color kMagenta{1, 0, 1, 1};
// The panel's share of the width and height; `DrawPanel` halves the rest, so 0.95 leaves 2.5% of
// the width on each side.
constexpr Vec2 kPanelShare{0.95f, 0.92f};
// In the order of EdgeSmoothing.
constexpr std::array kQualityNames{"Automatic", "Off", "Filter", "Multisample"};

constexpr const char* kUnknown = "unknown";

std::string Known(const std::string& value) { return value.empty() ? kUnknown : value; }

// Nothing measures zero of these: zero is what is left where nothing could be asked.
std::string Known(double value, std::string_view unit) {
  // Rounds to a whole number, so 159.6 with "dpi" reads "160dpi". A negative value counts as
  // unknown too.
  return value > 0 ? fmt::format("{:.0f}{}", value, unit) : kUnknown;
}

std::string DescribeDevice() {
  const SystemInfo system = ReadSystemInfo();
  const GraphicsInfo& gpu = Service<Graphics>().info();
  const Application::Display& display = Service<Application>().display;
  return fmt::format(
      "=== DEVICE ===\nModel: {}\nOS: {}\nGPU: {} ({})\nGraphics API: {}\n"
      "RAM: {} / VRAM: {}\nColor space: {}\nScreen: {} @ {}\n\n",
      Known(system.deviceModel), Known(system.operatingSystem), Known(gpu.device),
      Known(gpu.version), Known(gpu.api), Known(system.memoryMegabytes, "MB"),
      Known(gpu.videoMemoryMegabytes, "MB"), Known(gpu.colorSpace),
      display.width > 0 ? fmt::format("{}x{}", display.width, display.height) : kUnknown,
      Known(display.dotsPerInch, "dpi"));
}

// The engine draws with its own drawer; there is no pipeline to choose, by default or by quality.
std::string DescribePipeline() {
  const Graphics& graphics = Service<Graphics>();
  // A value past the end of `kQualityNames` is reported with "?" for its name, rather than read
  // out of range.
  const size_t quality = static_cast<size_t>(graphics.edgeSmoothing);
  return fmt::format(
      "=== RENDER PIPELINE ===\nDefault RP: <none — using built-in>\n"
      "Quality-level RP: <none — falls back to default>\nQuality level: {} ({})\n"
      "Current pipeline running: {}\n\n",
      quality, quality < kQualityNames.size() ? kQualityNames[quality] : "?",
      graphics.isOpen() ? "<built-in>" : "<none>");
}

}  // namespace

RuntimeDebugMenu& RuntimeDebugMenu::AutoCreate() {
  // Inactive nodes are searched too, so a menu that is switched off is found and no second one is
  // made.
  if (auto* menu = Scene::Current().Find<RuntimeDebugMenu>(Inactive::Include)) return *menu;
  Node* node = CreateNode("[RuntimeDebugMenu]");
  Scene::Current().KeepOnReload(node);
  return *node->Add<RuntimeDebugMenu>();
}

void RuntimeDebugMenu::Created() {
  // Overwrites what was there, so a caller that wants another rule must assign it after this has
  // run.
  isSupported = [](const Shader& shader) { return Service<Graphics>().IsSupported(shader); };
  DevGui::Instance().OnGui.Subscribe(this, &RuntimeDebugMenu::DrawPanel);
}

// Counts taps in the corner. A press elsewhere returns before the count and the time are touched,
// so it does not break a series.
void RuntimeDebugMenu::DetectCornerTap() {
  const PrimaryPointer& pointer = Service<Pointers>().overlayPointer();
  const Vec2 corner = kScreenSize * CornerSizeFraction;
  const Vec2 at = pointer.position;
  // Large y is the top of the screen: at a height of 1000 the corner starts above 820, and x must
  // stay below 18% of the width.
  if (!pointer.pressed || at.x >= corner.x || at.y <= kScreenSize.y - corner.y) return;

  // Each tap replaces the stored time, so the limit holds between neighbouring taps, not for the
  // series: taps at 10, 12.5, 15 and 17.5 s toggle the menu, though they span 7.5 s. After a pause
  // of more than 3 s, the tap is the first of a new series.
  const double pause = Time::RealNow() - std::exchange(lastCornerTapTime_, Time::RealNow());
  cornerTapCount_ = pause > CornerTapTimeoutSeconds ? 1 : cornerTapCount_ + 1;
  if (cornerTapCount_ < CornerTapsToOpen) return;
  // Starts over, so that closing takes as many fresh taps as opening.
  cornerTapCount_ = 0;
  isVisible_ = !isVisible_;
  if (isVisible_) RefreshDiagnostics();
}

void RuntimeDebugMenu::DrawPanel(DevGui& gui) {
  // Drawn ahead of the visibility test, so the hint stays on screen while the panel is closed.
  gui.Hint("debug: tap×4");
  if (!isVisible_) return;
  const Vec2 margin = kScreenSize * (1.f - kPanelShare) / 2.f;
  gui.Panel("Runtime Debug Menu", {margin, kScreenSize - margin}, [&] {
    gui.ButtonRow({{"Refresh", [this] { RefreshDiagnostics(); }},
                   {"Log all renderers", [this] { LogAllRenderers(); }},
                   {"Log unsupported", [this] { LogUnsupportedShaders(); }},
                   {"Close", [this] { isVisible_ = false; }}});
    gui.ButtonRow({{"Broken to Lit", [this] { ReplaceBrokenMaterialsWithLit(); }},
                   {"All to Lit", [this] { ReplaceAllMaterialsWithLit(); }},
                   {"Magenta unsupported", [this] { TintUnsupportedMaterialsMagenta(); }}});
    gui.ScrollView(false, [&] { gui.Text(diagnosticText_); });
  });
}

void RuntimeDebugMenu::RefreshDiagnostics() {
  diagnosticText_ = DescribeDevice() + DescribePipeline() + "=== SCENE RENDERERS ===\n";
  CountRenderersAndShaders(diagnosticText_);
}

// A null material is not broken; empty slots are counted separately.
bool RuntimeDebugMenu::IsBroken(const Material* material) const {
  return material && !isSupported(material->shader());
}

void RuntimeDebugMenu::CountRenderersAndShaders(std::string& report) const {
  const std::vector<Renderer*> renderers = Renderer::All();
  int active = 0, withBroken = 0, withNull = 0;
  std::set<std::string> shaders, unsupported;
  for (const Renderer* renderer : renderers) {
    // These flags make a renderer count once however many of its slots are affected, while the
    // sets count shader names. Three renderers that share one unsupported shader add 3 to
    // `withBroken` but 1 to `unsupported`.
    bool hasBroken = false, hasNull = false;
    for (const auto& material : renderer->sharedMaterials) {
      hasNull |= !material;
      if (material) shaders.insert(material->shader().name);
      if (!IsBroken(material.get())) continue;
      hasBroken = true;
      unsupported.insert(material->shader().name);
    }
    active += renderer->IsActiveAndEnabled();
    withBroken += hasBroken;
    withNull += hasNull;
  }
  report += fmt::format(
      "Renderers (incl. inactive): {}\nActive & enabled: {}\nWith broken-shader materials: {}\n"
      "With null materials: {}\nUnique shaders used: {}\nUnsupported shaders: {}\n",
      renderers.size(), active, withBroken, withNull, shaders.size(), unsupported.size());
  if (unsupported.empty()) return;
  report += fmt::format("\nUnsupported shader names:\n  • {}\n", fmt::join(unsupported, "\n  • "));
}

void RuntimeDebugMenu::LogAllRenderers() {
  const std::vector<Renderer*> renderers = Renderer::All();
  std::vector<std::string> lines;
  for (const Renderer* renderer : renderers) {
    std::vector<std::string> slots;
    for (const auto& material : renderer->sharedMaterials) {
      slots.push_back(material ? material->shader().name : "<null material>");
      // Marks the slot just added; a null material never gets the mark.
      if (IsBroken(material.get())) slots.back() += " [UNSUPPORTED]";
    }
    if (slots.empty()) slots.push_back("<no materials>");
    lines.push_back(
        fmt::format("\n  {} : {}", GetHierarchyPath(renderer->node()), fmt::join(slots, " | ")));
  }
  // Joined in the log line, not handed to it as one text, whose line breaks it would escape.
  Log("[DebugMenu] {} renderers:{}", renderers.size(), fmt::join(lines, ""));
}

void RuntimeDebugMenu::LogUnsupportedShaders() {
  // Grouped by shader name, so each unsupported shader gives one warning with the paths that use
  // it.
  std::map<std::string, std::vector<std::string>> users;
  for (const Renderer* renderer : Renderer::All()) {
    for (const auto& material : renderer->sharedMaterials) {
      if (!IsBroken(material.get())) continue;
      users[material->shader().name].push_back(GetHierarchyPath(renderer->node()));
    }
  }
  if (users.empty()) Log("[DebugMenu] No unsupported shaders in scene.");
  for (const auto& [shader, paths] : users) {
    LogWarning("[DebugMenu] Unsupported shader '{}' used by {} renderer(s):\n  {}", shader,
               paths.size(), fmt::join(paths, "\n  "));
  }
}

std::vector<Material*> RuntimeDebugMenu::ReplaceShaders(Which which, const char* shaderName) {
  const auto isChosen = [&](const std::shared_ptr<Material>& material) {
    return material && (which == Which::All || IsBroken(material.get()));
  };
  // Plain pointers to materials that the renderers own: use them at once, as the magenta tint
  // does, and do not store them.
  std::vector<Material*> changed;
  for (Renderer* renderer : Renderer::All()) {
    // The menu itself must stay readable.
    if (renderer == &DevGui::Instance()) continue;
    // Asks the shared materials first, so that `materials()`, which gives a renderer its own
    // copies, is called only where something will change.
    if (std::ranges::none_of(renderer->sharedMaterials, isChosen)) continue;
    for (const auto& material : renderer->materials()) {
      // Tested again for each slot, because one renderer may mix chosen and other materials.
      if (!isChosen(material)) continue;
      material->SetShader(shaderName);
      changed.push_back(material.get());
    }
  }
  // Comes after the loop, so that the report counts the new shaders.
  RefreshDiagnostics();
  return changed;
}

void RuntimeDebugMenu::ReplaceBrokenMaterialsWithLit() {
  // The log call's argument does the replacing, so removing this statement would remove the effect
  // as well.
  Log("[DebugMenu] Replaced {} broken material(s) with {}.",
      ReplaceShaders(Which::Broken, kLitShader).size(), kLitShader);
}

// Takes materials with working shaders too; only null slots and the menu's own renderer are passed
// over.
void RuntimeDebugMenu::ReplaceAllMaterialsWithLit() {
  Log("[DebugMenu] Force-replaced {} material(s) with {}.",
      ReplaceShaders(Which::All, kLitShader).size(), kLitShader);
}

void RuntimeDebugMenu::TintUnsupportedMaterialsMagenta() {
  // The list has to come from the replacement itself: once a material has the new shader,
  // `IsBroken` may no longer pick it out.
  const std::vector<Material*> changed = ReplaceShaders(Which::Broken, kUnlitShader);
  for (Material* material : changed) material->SetColor(kMagenta);
  Log("[DebugMenu] Tinted {} unsupported material(s) magenta so they're visible.", changed.size());
}

std::string RuntimeDebugMenu::GetHierarchyPath(const Node* node) {
  return node ? node->Path() : "<null>";
}

}  // namespace eggshelf
