/*
 * Runs a Dear ImGui context inside the engine and draws its output as one mesh through a camera of
 * its own. Each LateUpdate feeds in the overlay pointer, forgets last frame's panels and buttons,
 * lets the OnGui handlers rebuild them and closes the ImGui frame. CollectDraws later turns the
 * finished draw lists into engine draws. The recorded panel areas also tell Pointers which presses
 * belong to the overlay. ImGui counts y downwards and the engine upwards, so every position that
 * crosses between them is flipped.
 */
#include "engine/dev/dev_gui.h"

#include <imgui.h>

#include "engine/core/guard.h"
#include "engine/input/pointers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

constexpr Layer kOverlayLayer = static_cast<Layer>(31);
constexpr int kCameraDepth = std::numeric_limits<int>::max();
constexpr float kCameraDistance = 10;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Pairs of first and last character, closed by a zero. ImGui keeps the pointer instead of copying
// the ranges, so they must outlive the font atlas.
constexpr ImWchar kGlyphRanges[] = {0x20, 0xff, 0x2010, 0x2027, 0x2264, 0x2265, 0};
constexpr float kTextSize = 32;
constexpr float kHintSize = 20;
const ImVec2 kHintPosition{4, 4};
constexpr float kHintAlpha = 0.35f;
constexpr float kButtonHeight = 60;

struct Overlay {
  Ref<DevGui> gui;
};

/// The library counts y downwards; this converts in either direction.
Vec2 Flipped(Vec2 point) { return {point.x, kScreenSize.y - point.y}; }
Vec2 ToScreen(ImVec2 point) { return Flipped({point.x, point.y}); }
ImVec2 ToGui(Vec2 point) { return {point.x, Flipped(point).y}; }

void SetStyle(ImGuiStyle& style) {
  style.WindowPadding = {10, 10};
  style.FramePadding = {10, 8};
  style.ItemSpacing = {8, 8};
  style.WindowRounding = 16;
  style.FrameRounding = 10;
  style.ScrollbarSize = 36;
  style.WindowTitleAlign = {0.5f, 0.5f};
  style.Colors[ImGuiCol_WindowBg] = {0.09f, 0.07f, 0.15f, 0.95f};
  style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive] = {0.3f, 0.2f, 0.55f, 1};
}

}  // namespace

DevGui& DevGui::Instance() {
  // The Ref reads as empty once the instance is destroyed, so the next call builds a new one.
  Ref<DevGui>& gui = Service<Overlay>().gui;
  if (!gui) {
    Node* node = CreateNode("[DevGui]");
    node->layer = kOverlayLayer;
    Scene::Current().KeepOnReload(node);
    gui = node->Add<DevGui>();
  }
  return *gui;
}

// ImGui makes the first context it creates the current one, and the ImGui calls below work on
// whichever is current.
DevGui::DevGui() : context_(ImGui::CreateContext()), mesh_(std::make_unique<Mesh>()) {}

DevGui::~DevGui() { ImGui::DestroyContext(context_); }

void DevGui::Created() {
  ImGuiIO& io = ImGui::GetIO();
  // Without a file name ImGui neither loads nor saves window settings.
  io.IniFilename = nullptr;
  io.DisplaySize = {kScreenSize.x, kScreenSize.y};
  // Promises ImGui that each command's VtxOffset is honoured, as CollectDraws does; lists can then
  // outgrow what 16-bit indices reach.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  SetStyle(ImGui::GetStyle());
  LoadFonts();

  castShadows = false;
  SetSharedMaterial(Material::Create("Interface"));
  // Centred on the screen, with half its height as the orthographic size, so that mesh positions
  // can be plain screen pixels.
  camera_ = node()->AddChild("Camera", {kScreenSize / 2.f, -kCameraDistance})->Add<Camera>();
  camera_->orthographic = true;
  camera_->orthographicSize = kScreenSize.y / 2;
  camera_->cullingMask = MaskOf(kOverlayLayer);
  camera_->depth = kCameraDepth;
  camera_->clearMode = ClearMode::Nothing;
  sharedMaterial()->SetDepthTest(false);

  // Tests the areas recorded by the latest LateUpdate. The function holds `this`, which is why
  // Destroyed has to clear it.
  Service<Pointers>().overlayCovers = [this](Vec2 point) {
    return std::ranges::any_of(panels_, [&](const Rect& panel) { return panel.Contains(point); });
  };
}

void DevGui::Destroyed() { Service<Pointers>().overlayCovers = nullptr; }

void DevGui::LoadFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // The order matters: ImGui uses the first font added for ordinary text, while `hintFont_` is
  // overwritten on each pass and ends up as the last, smaller one.
  for (float size : {kTextSize, kHintSize}) {
    ImFontConfig config;
    config.SizePixels = size;
    config.OversampleH = 1;
    hintFont_ = std::filesystem::exists(kFontFile)
                    ? atlas.AddFontFromFileTTF(kFontFile, size, &config, kGlyphRanges)
                    : atlas.AddFontDefault(&config);
  }
  unsigned char* pixels = nullptr;
  atlas.GetTexDataAsRGBA32(&pixels, &glyphs_.width, &glyphs_.height);
  // Four bytes a pixel, copied because the atlas owns the buffer.
  glyphs_.pixels.assign(pixels, pixels + glyphs_.width * glyphs_.height * 4);
  glyphs_.mipmaps = false;
}

void DevGui::LateUpdate() {
  const PrimaryPointer& pointer = Service<Pointers>().overlayPointer();
  ImGuiIO& io = ImGui::GetIO();
  // ImGui requires a time step above zero, even when no time has passed.
  io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
  io.MousePos = ToGui(pointer.position);
  io.MouseDown[0] = pointer.held;
  panels_.clear();
  buttons_.clear();
  ImGui::NewFrame();
  OnGui(*this);
  ImGui::Render();
}

void DevGui::Hint(const std::string& text) {
  ImGui::GetBackgroundDrawList()->AddText(hintFont_, kHintSize, kHintPosition,
                                          ImColor(1.f, 1.f, 1.f, kHintAlpha), text.c_str());
}

void DevGui::Panel(const std::string& title, Rect area, const Action& content) {
  panels_.push_back(area);
  // ImGui places a window by its top left corner, which is min.x and max.y where y counts upwards.
  ImGui::SetNextWindowPos(ToGui({area.min.x, area.max.y}));
  ImGui::SetNextWindowSize({area.max.x - area.min.x, area.max.y - area.min.y});
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  // The result of Begin is ignored because End has to follow whatever it was.
  Guarded(this, content);
  ImGui::End();
}

void DevGui::ButtonRow(std::initializer_list<Choice> buttons) {
  // Each button gets the width of its label and an even share of what is left.
  float spare = ImGui::GetContentRegionAvail().x + ImGui::GetStyle().ItemSpacing.x;
  // Spare space starts one gap too large because n buttons have only n - 1 gaps. With 400 pixels,
  // gaps of 8 and labels of 60 and 100, it is 408 - 68 - 108 = 232; the buttons become 176 and 216
  // wide and fill the row with their gap.
  for (const Choice& button : buttons) {
    spare -= ImGui::CalcTextSize(button.label.c_str()).x + ImGui::GetStyle().ItemSpacing.x;
  }
  for (const Choice& button : buttons) {
    if (&button != buttons.begin()) ImGui::SameLine();
    const float width = ImGui::CalcTextSize(button.label.c_str()).x + spare / buttons.size();
    const bool pressed = ImGui::Button(button.label.c_str(), {width, kButtonHeight});
    // Keyed by label alone: if two buttons of a frame share one, FindButton gives the later.
    buttons_[button.label] =
        (ToScreen(ImGui::GetItemRectMin()) + ToScreen(ImGui::GetItemRectMax())) / 2.f;
    if (pressed) button.onPress();
  }
}

void DevGui::ScrollView(bool followsEnd, const Action& content) {
  ImGui::Spacing();
  ImGui::BeginChild("scroll");
  Guarded(this, content);
  if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(0)) {
    // The content follows the pointer: dragging down by 5 lowers the scroll offset by 5.
    ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
  } else if (followsEnd && !ImGui::IsMouseDown(0) &&
             ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
    // The scroll limit still stems from the content before this frame's additions, so new lines
    // don't defeat the test above. A reader who has scrolled up is left there.
    ImGui::SetScrollHereY(1);
  }
  ImGui::EndChild();
}

void DevGui::Text(const std::string& text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
  ImGui::PushTextWrapPos();
  // Takes the text literally, so a percent sign in it is not read as a format.
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
}

std::optional<Vec2> DevGui::FindButton(const std::string& label) const {
  const auto found = buttons_.find(label);
  return found == buttons_.end() ? std::nullopt : std::optional(found->second);
}

void DevGui::CollectDraws(const Camera& camera, std::vector<Draw>& draws) {
  const ImDrawData* data = ImGui::GetDrawData();
  // Other cameras get nothing from here, and there is no draw data before the first Render.
  if (&camera != camera_ || !data) return;
  *mesh_ = {.revision = mesh_->revision};
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    // Each list numbers its vertices from zero, but all share one mesh. After 100 vertices of
    // earlier lists, index 3 with no VtxOffset becomes 103.
    const size_t firstVertex = mesh_->positions.size();
    for (const ImDrawVert& vertex : list->VtxBuffer) {
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      mesh_->positions.emplace_back(ToScreen(vertex.pos), 0);
      mesh_->uvs.emplace_back(vertex.uv.x, vertex.uv.y);
      mesh_->colors.push_back(Color(color.x, color.y, color.z, color.w));
    }
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImVec4 clip = command.ClipRect;
      Draw draw = MakeWorldDraw(*mesh_, *sharedMaterial());
      draw.texture = &glyphs_;
      // Flipping swaps top and bottom, so the clip's lower edge (w) gives the minimum and its
      // upper edge (y) the maximum.
      draw.clip = Rect{Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})};
      draw.sortPoint = kZero;
      // Read before the loop below appends this command's own indices.
      draw.firstIndex = mesh_->indices.size();
      draw.indexCount = command.ElemCount;
      for (ImDrawIdx index :
           std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        mesh_->indices.push_back(firstVertex + command.VtxOffset + index);
      }
      if (command.ElemCount > 0) draws.push_back(draw);
    }
  }
  mesh_->Changed();
}

}  // namespace eggshelf
