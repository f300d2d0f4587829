#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/save/singleton.h"

namespace eggshelf {

/// The rig of the one camera that draws the world. Phases own disabled reference cameras, and
/// send the rig to them.
class Eye : public Singleton<Eye> {
 public:
  /// Takes on the view's pose and lens. Gives the tween of the position; none if `immediately`.
  Tween DoCamera(Ref<Camera> view, float duration, Ease ease = Ease::Linear,
                 bool immediately = false);
  /// Stops the last move's position, at its end if `immediate`; the turn and the lens run on.
  void KillTweener(bool immediate);

  Camera* MainCamera() const { return &*mainCamera_; }
  Ray RayThrough(Vec2 screenPoint) const { return mainCamera_->ScreenPointToRay(screenPoint); }

 private:
  void Setup() override { mainCamera_ = node()->Get<Camera>(); }

  Ref<Camera> mainCamera_;
  Tween cameraTweener_;
};

}  // namespace eggshelf
