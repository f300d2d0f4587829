/*
 * Flies the chosen egg with parallel tweens on the egg and its first child; the move alone carries
 * the swap at the end, and it is the tween handed back.
 */
#include "game/phases/foil/egg_arrival.h"

#include "game/save/game_stash.h"

namespace eggshelf {

Tween EggArrival::MoveStashedEgg() const {
  const Ref<Node> egg = GameStash::Get().eggFromChoice;
  if (!egg) return {};
  for (const Ref<Node>& part : eggParts) part->SetActive(false);
  TurnBody(egg->children().at(0));
  // Has to precede the tweens, whose local targets are measured from the stand.
  egg->SetParent(eggSpot);
  tween::Scale(egg, targetEggScale, seconds).Ease(ease);
  tween::LocalRotate(egg, Euler(eggAngles), seconds).Ease(ease);
  // The callback holds its own copy of eggParts, so it does not depend on this object.
  return tween::LocalMove(egg, eggPosition, seconds)
      .Ease(ease)
      .OnComplete(egg, [egg, parts = eggParts] {
        for (const Ref<Node>& part : parts) part->SetActive(true);
        egg->SetActive(false);
      });
}

void EggArrival::TurnBody(Node* body) const {
  if (settleSeconds) {
    tween::LocalMove(body, kZero, *settleSeconds);
    tween::LocalRotate(body, kNoRotation, *settleSeconds);
  } else {
    // Normalising makes it one full turn whatever the axis's length: (0, 0, 2) gives 360 about z,
    // which ends where it began.
    const Vec3 fullTurn = 360.f * Normalized(eggLocalRotateNormal);
    tween::LocalRotate(body, fullTurn, seconds, Turn::AboutOwnAxes).Ease(ease);
  }
}

}  // namespace eggshelf
