#include "game/phases/crash/first_side_turn.h"

#include "engine/tween/tween.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"

namespace eggshelf {

void FirstSideTurn::Tick(EggSpot& eggSpot) {
  constexpr float kTurnSeconds = 0.3f;
  if (!isFirstSide_ || intersectSphere->IsIntersectSmth()) return;
  isFirstSide_ = false;
  const auto turn = [&eggSpot] { eggSpot.RotateTo({0, 180, 0}, kTurnSeconds); };
  if (delay > 0) {
    tween::DelayedCall(&eggSpot, delay, turn);
  } else {
    turn();
  }
}

}  // namespace eggshelf
