/*
 * Moves a wrapper's opening animation by increments, held between 0 and 1, and optionally rescales
 * its node to match.
 */
#include "game/phases/foil/pokeball.h"

#include "engine/tween/animator.h"

namespace eggshelf {

void Pokeball::UpdateAnimationTime(float addTime) {
  // Clamping absorbs overshoot at both ends: 0.9 plus 0.3 gives 1.
  currentAnimationTime_ = Clamp01(currentAnimationTime_ + addTime);
  animator->SetFloat("time", currentAnimationTime_);
  if (scaleDownWhilePress) ScaleDownWhilePress();
}

void Pokeball::ScaleDownWhilePress() {
  node()->SetLocalScale(startScale * scaleDownCurve.Evaluate(currentAnimationTime_));
}

void Pokeball::Hide() { animator->SetTrigger("hide"); }

void Pokeball::HideObjectsAfterOpen() {
  for (const Ref<Node>& object : hideObjects) object->SetActive(false);
}

}  // namespace eggshelf
