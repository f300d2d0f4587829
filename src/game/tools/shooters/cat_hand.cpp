/*
 * Moves the paw to a point 0.08 off the hit surface and swats from there, calling back 0.08
 * seconds after the trigger is set. It does not go home by itself: whoever calls `Hit` must call
 * `ToStartTransform`.
 */
#include "game/tools/shooters/cat_hand.h"

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"

namespace eggshelf {

void CatHand::Created() { start_ = node()->pose(); }

void CatHand::LateUpdate() { node()->LookAt(targetLook->position()); }

void CatHand::Hit(const RaycastHit& hit, Vec3 normal, Action OnHit) {
  constexpr float kClearance = 0.08f;
  tween::Move(node(), hit.point + normal * kClearance, moveDuration)
      .OnComplete(this, [this, OnHit] { StartSequence(Swatting(OnHit)); });
}

Sequence CatHand::Swatting(Action OnHit) {
  animator->SetTrigger("hit");
  co_await Seconds(0.08f);
  if (OnHit) OnHit();
}

void CatHand::ToStartTransform() {
  constexpr float kTurnShare = 0.8f;
  tween::Move(node(), start_.position, backDuration);
  tween::Rotate(node(), start_.rotation, backDuration * kTurnShare);
}

}  // namespace eggshelf
