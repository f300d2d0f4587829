#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics.h"

namespace eggshelf {

class Animator;

/// A paw that reaches out to a point and swats it.
class CatHand : public Component {
 public:
  Ref<Animator> animator;  // Gets the trigger "hit".
  float moveDuration = 0.3f;
  float backDuration = 0.3f;
  Ref<Node> targetLook;  // What it always faces.

  void Hit(const RaycastHit& hit, Vec3 normal, Action OnHit);
  void ToStartTransform();

 private:
  void Created() override;
  void LateUpdate() override;

  Sequence Swatting(Action OnHit);

  Pose start_;
};

}  // namespace eggshelf
