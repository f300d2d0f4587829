/*
 * Turns the stand either a little each frame from the tool's position, or to a given angle by an
 * eased tween.
 */
#include "game/egg/egg_spot.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace eggshelf {

void EggSpot::UpdateRotation(Vec2 step) {
  // Only `step.x` counts. A curve value of 30 at strength 1 turns it 0.6 degrees in a frame of
  // 0.02 seconds.
  node()->Rotate(kUp * rotationCurve.Evaluate(step.x) * Time::Delta() * rotationStrength);
}

void EggSpot::RotateTo(Vec3 endAngle, float duration) {
  tween::Rotate(node(), endAngle, duration).Ease(Ease::InOutQuad);
}

void VoxelEggSpot::RotateTo(Vec3 endAngle, float duration) {
  tween::LocalRotate(node(), endAngle, duration).Ease(Ease::InOutQuad);
}

}  // namespace eggshelf
