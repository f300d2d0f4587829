#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Camera;
class Material;

/// An egg before the interface camera that fills from its bottom bound to its top bound. It
/// changes the shared materials that have "_ClipPosition" (the ProgressEgg shader's).
class UIProgressEgg : public Component {
 public:
  Ref<Node> topBound, botBound;
  /// Optional: the look for an egg seen close up, and the one for an egg among many.
  Ref<Node> detailedLook, lightLook;
  Color clipColor{0.45f, 0.4f, 0.65f, 1};

  /// Shows the light look, when there is one, in place of the detailed one.
  void ShowLight();
  /// Turns the clipping on, for the place where the egg now stands.
  void InitializePositions(const Camera* camera);
  /// 0 is the bottom bound and 1 the top one; it may lie beyond them.
  void UpdateClipPosition(float clipValue);
  void DisableClip() { SetOnAll("_ClipValue", 0); }
  /// Fades the egg out and destroys it.
  void Hide(float duration);
  /// Takes the nodes named "BotBound" and "TopBound".
  void FindBounds();

 private:
  void Created() override;
  void Disabled() override { SetOnAll("_Alpha", 1); }
  void SetOnAll(const char* property, float value);

  std::vector<std::shared_ptr<Material>> materials_;
  Vec3 topBoundPosition_ = kZero;
  Vec3 botBoundPosition_ = kZero;
};

}  // namespace eggshelf
