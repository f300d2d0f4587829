#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace eggshelf {

/// A prop that fires at a point of the egg.
class IShoot {
 public:
  virtual ~IShoot() = default;

  /// Calls `OnKill`, if there is one, at the moment that the shot counts. A prop that is not loaded
  /// refuses the shot and never calls it.
  virtual void Shoot(const RaycastHit& hit, Action OnKill) = 0;
};

/// Where a prop's projectiles and effects go once they have left it: under its phase, so that they
/// are cleared with that. Null for a prop outside any phase.
Node* ShotParent(const Node* prop);

/// A copy at that place in the world, not turned, under the prop's `ShotParent`.
Node* SpawnShot(const Node* prop, const Template& source, Vec3 position);

/// The rotation that turns the world's forward axis from the prop toward the point.
Quat AimAt(const Node* prop, Vec3 point);

/// One frame of a turn that eases out; `smooth` is its rate per second.
Quat EaseToward(Quat rotation, Quat target, float smooth);

}  // namespace eggshelf
