/*
 * Keeps the wick in step with the capsule: a time of 0.25 leaves it 0.75 full, and opening empties
 * it whatever the time.
 */
#include "game/phases/capsule/rocket_capsule.h"

#include "engine/tween/animator.h"
#include "game/props/rocket_wick_controller.h"

namespace eggshelf {

void RocketCapsule::Open() {
  animator->SetTrigger(OpenHash);
  wickController->SetFillAmount(0);
}

void RocketCapsule::TimeChanged(float time) { wickController->SetFillAmount(1 - time); }

}  // namespace eggshelf
