// Private to engine/physics.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/physics.h"

class btCollisionShape;

namespace eggshelf {

class MeshShapes;

/// A collider as it stands in the world. Nothing heavier than its bounds is worked out until a
/// cast or a body comes near it.
class ColliderShape {
 public:
  using BulletShape = std::shared_ptr<btCollisionShape>;

  explicit ColliderShape(Collider& collider) : collider_(collider) {}

  /// Catches up with the collider's settings and its node's pose.
  void Refresh();
  const Bounds& bounds() const { return bounds_; }
  /// False while it has no mesh or is scaled to nothing.
  bool HasVolume() const { return !bounds_.IsEmpty(); }
  /// Where the Bullet shapes stand. They carry the scale, and are replaced when it changes.
  const Pose& pose() const { return pose_; }
  const BulletShape& Exact();
  const BulletShape& Convex();

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance);
  /// A point of it that lies in the sphere.
  std::optional<Vec3> TouchSphere(Vec3 center, float radius);
  bool Touches(ColliderShape& other);

 private:
  using Kind = Collider::Form::Kind;

  bool IsMesh() const { return kind_ == Kind::Hull || kind_ == Kind::Triangles; }
  /// Half the scaled size; a sphere or capsule keeps its round section.
  Vec3 Extents() const;
  std::optional<RaycastHit> RaycastBox(const Ray& ray, float maxDistance) const;
  std::optional<RaycastHit> RaycastSphere(const Ray& ray, float maxDistance) const;
  std::optional<Vec3> Touch(btCollisionShape& other, const Pose& otherPose);

  Collider& collider_;
  Kind kind_ = Kind::Box;
  Bounds box_;
  std::shared_ptr<MeshShapes> mesh_;
  uint32_t poseRevision_ = 0;
  Vec3 scale_ = kZero;
  Pose pose_;
  Bounds bounds_;
  BulletShape convex_;
  BulletShape triangles_;
};

}  // namespace eggshelf
