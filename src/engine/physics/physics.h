// Asking where the colliders are. Every answer reflects the poses set earlier in the same frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace eggshelf {

/// Whether a cast or an overlap meets trigger colliders.
enum class Triggers { Collide, Ignore };

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  Vec3 normal = kUp;
  float distance = 0;

  Node* node() const { return collider->node(); }
};

namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kUnlimited = 1e5f;

/// The nearest hit. A ray does not meet a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                  LayerMask mask = kRaycastLayers,
                                  Triggers triggers = Triggers::Collide);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                   LayerMask mask = kRaycastLayers,
                                   Triggers triggers = Triggers::Collide);
/// All that a sphere touches on its way, nearest first; what it touches at the start has distance
/// 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                      LayerMask mask = kRaycastLayers,
                                      Triggers triggers = Triggers::Collide);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                     Triggers triggers = Triggers::Collide);

}  // namespace physics
}  // namespace eggshelf
