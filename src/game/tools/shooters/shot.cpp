/*
 * Places and aims shots for the props in world space.
 */
#include "game/tools/shooters/shot.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/flow/level_phase.h"
#include "game/geometry/nlerp.h"

namespace eggshelf {

Node* ShotParent(const Node* prop) {
  const auto* phase = prop->GetInParent<ILevelPhase>();
  return phase ? phase->Transform() : nullptr;
}

Node* SpawnShot(const Node* prop, const Template& source, Vec3 position) {
  return Instantiate(source, {position, kNoRotation}, ShotParent(prop));
}

Quat AimAt(const Node* prop, Vec3 point) {
  return FromToRotation(kForward, Normalized(point - prop->position()));
}

Quat EaseToward(Quat rotation, Quat target, float smooth) {
  // The share is taken of what is left of the turn: at a `smooth` of 10, a frame of 0.02 seconds
  // covers about a fifth of it, so steps shrink near the target.
  return Nlerp(rotation, target, Time::Delta() * smooth);
}

}  // namespace eggshelf
