/*
 * Polls the sphere until nothing meets it, then turns the stand to 180 degrees. The flag drops
 * before the turn is scheduled, so ticks during the delay do not schedule another.
 */
#include "game/phases/crash/first_side_turn.h"

#include "engine/tween/tween.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"

namespace eggshelf {

void FirstSideTurn::Tick(EggSpot& eggSpot) {
  if (!isFirstSide_ || intersectSphere->IsIntersectSmth()) return;
  isFirstSide_ = false;
  DelayedRotateEggSpot(eggSpot);
}

void FirstSideTurn::DelayedRotateEggSpot(EggSpot& eggSpot) const {
  constexpr float kTurnSeconds = 0.3f;
  const auto turn = [&eggSpot] { eggSpot.RotateTo({0, 180, 0}, kTurnSeconds); };
  if (delay > 0) {
    tween::DelayedCall(&eggSpot, delay, turn);
  } else {
    turn();
  }
}

}  // namespace eggshelf
