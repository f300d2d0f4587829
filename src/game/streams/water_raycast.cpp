/*
 * Casts a ray along one stretch of a stream and copies what it strikes into the hit.
 */
#include "game/streams/water_raycast.h"

#include "engine/physics/physics.h"

namespace eggshelf {

bool WaterRaycastHit::CastBetween(Vec3 from, Vec3 to, LayerMask mask) {
  const Vec3 direction = Normalized(to - from);
  if (direction == kZero) return false;
  const auto hit = physics::Raycast({from, direction}, glm::distance(from, to), mask);
  // A miss leaves the fields alone, so a caller can try the next stretch with the same object.
  if (!hit) return false;
  hitPoint = hit->point;
  hitNormal = hit->normal;
  collider = hit->collider;
  return isHit = true;
}

}  // namespace eggshelf
