/*
 * Answers ray, sphere-cast and overlap queries by testing the registered colliders one after
 * another, so the cost grows with their number. One loop filters by layer, trigger setting and
 * volume, and each query gives it a callback that tests a single shape. The two list casts share a
 * helper that collects and sorts, while the nearest-hit ray keeps one running result. Nothing is
 * kept between calls.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace eggshelf::physics {
namespace {

template <class Visit>
void ForEachCollider(LayerMask mask, Triggers triggers, Visit visit) {
  for (Collider* collider : Service<PhysicsWorld>().colliders()) {
    if (!InMask(collider->node()->layer, mask)) continue;
    if (collider->isTrigger && triggers == Triggers::Ignore) continue;
    if (ColliderShape& shape = collider->shape(); shape.HasVolume()) visit(collider, shape);
  }
}

template <class Cast>
std::vector<RaycastHit> CastAll(LayerMask mask, Triggers triggers, Cast cast) {
  std::vector<RaycastHit> hits;
  ForEachCollider(mask, triggers, [&](Collider*, ColliderShape& shape) {
    if (const std::optional<RaycastHit> hit = cast(shape)) hits.push_back(*hit);
  });
  // Stable, so hits at equal distance, such as several that a sphere touches at the start, keep
  // the order in which the colliders were registered.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
  std::optional<RaycastHit> nearest;
  ForEachCollider(mask, triggers, [&](Collider*, ColliderShape& shape) {
    // The best distance so far becomes the limit for the next shape: after a hit at 4, later
    // colliders are searched only up to 4.
    if (const auto hit = shape.Raycast(ray, nearest ? nearest->distance : maxDistance))
      nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                   Triggers triggers) {
  return CastAll(mask, triggers,
                 [&](ColliderShape& shape) { return shape.Raycast(ray, maxDistance); });
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                      LayerMask mask, Triggers triggers) {
  return CastAll(mask, triggers,
                 [&](ColliderShape& shape) { return shape.SphereCast(ray, radius, maxDistance); });
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  std::vector<Collider*> touched;
  ForEachCollider(mask, triggers, [&](Collider* collider, ColliderShape& shape) {
    if (shape.TouchSphere(center, radius)) touched.push_back(collider);
  });
  return touched;
}

}  // namespace eggshelf::physics
