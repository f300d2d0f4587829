/*
 * Holds the capsule's time and passes each step on, first to the animator and then to the derived
 * class.
 */
#include "game/phases/capsule/capsule_shell.h"

#include "engine/scene/node.h"
#include "engine/tween/animator.h"

namespace eggshelf {

void CapsuleShell::UpdateAnimationTime(float addTime) {
  // Without the clamp a long hold would pile up time beyond 1 that has to run off before the
  // capsule starts to close: 0.95 + 0.1 stays at 1.
  currentAnimationTime_ = Clamp01(currentAnimationTime_ + addTime);
  animator->SetFloat(TimeHash, currentAnimationTime_);
  // Called on every step, even when the clamp has left the time unchanged.
  TimeChanged(currentAnimationTime_);
}

void CapsuleShell::HideObjectsAfterOpen() {
  if (!hideCapsulePartsByAnimation) {
    for (const Ref<Node>& object : hideObjects) object->SetActive(false);
  } else if (!hideObjects.empty()) {
    animator->SetTrigger("hide");
  }
}

}  // namespace eggshelf
