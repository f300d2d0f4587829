#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace eggshelf {

class DevGui;
class Material;
struct Shader;

/// A hidden report on the device and the scene's renderers, with actions that hunt broken shaders.
/// Four taps in the top left corner open and close it.
class RuntimeDebugMenu : public Component {
 public:
  static constexpr int CornerTapsToOpen = 4;
  static constexpr float CornerTapTimeoutSeconds = 3;
  static constexpr float CornerSizeFraction = 0.18f;

  /// Makes the menu unless there is one. It outlives every reload.
  static RuntimeDebugMenu& AutoCreate();

  /// Whether the device can run a shader; by default the graphics service is asked.
  std::function<bool(const Shader&)> isSupported;

  bool IsVisible() const { return isVisible_; }
  const std::string& diagnosticText() const { return diagnosticText_; }

  void RefreshDiagnostics();
  void LogAllRenderers();
  void LogUnsupportedShaders();
  void ReplaceBrokenMaterialsWithLit();
  void ReplaceAllMaterialsWithLit();
  void TintUnsupportedMaterialsMagenta();

  static std::string GetHierarchyPath(const Node* node);

 private:
  enum class Which { Broken, All };

  void Created() override;
  void Started() override { RefreshDiagnostics(); }
  void Update() override { DetectCornerTap(); }

  void DetectCornerTap();
  void DrawPanel(DevGui& gui);
  void CountRenderersAndShaders(std::string& report) const;
  bool IsBroken(const Material* material) const;
  /// Gives the shader to the renderers' own copies of these materials; answers those changed.
  std::vector<Material*> ReplaceShaders(Which which, const char* shaderName);

  bool isVisible_ = false;
  int cornerTapCount_ = 0;
  double lastCornerTapTime_ = 0;
  std::string diagnosticText_ = "(tap Refresh)";
};

}  // namespace eggshelf
