/*
 * Reduces the settings of every kind of collider to one form, a kind and a box in the node's
 * space, from which its shape derives the rest. The physics world knows a collider only while it
 * is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace eggshelf {

Collider::Collider() : shape_(std::make_unique<ColliderShape>(*this)) {}
Collider::~Collider() = default;

Bounds Collider::bounds() const { return shape().bounds(); }

RigidBody* Collider::attachedBody() const { return node()->GetInParent<RigidBody>(); }

ColliderShape& Collider::shape() const {
  // Refreshing on each access is what lets settings change without notice to anyone.
  shape_->Refresh();
  return *shape_;
}

void Collider::Enabled() { Service<PhysicsWorld>().Add(this); }
void Collider::Disabled() { Service<PhysicsWorld>().Remove(this); }

Collider::Form BoxCollider::form() const { return {Form::Kind::Box, Bounds::Around(center, size)}; }

Collider::Form SphereCollider::form() const {
  return {Form::Kind::Sphere, Bounds::Around(center, Vec3(2 * radius))};
}

Collider::Form CapsuleCollider::form() const {
  return {Form::Kind::Capsule, Bounds::Around(center, {2 * radius, height, 2 * radius})};
}

Collider::Form MeshCollider::form() const {
  if (!mesh || mesh->indices.empty()) return {};
  // Points at the member itself, so asking for the form does not touch the mesh's reference count.
  return {convex ? Form::Kind::Hull : Form::Kind::Triangles, mesh->bounds, &mesh};
}

}  // namespace eggshelf
