// The shapes that casts meet and bodies bump into. Sizes are in the node's space and scale with it.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace eggshelf {

class ColliderShape;
class RigidBody;
struct Mesh;

/// Switch it off with `SetEnabled(false)`. Its settings may be changed at any time.
class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger stops nothing; it only reports what overlaps it.
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;

  /// Raised after a physics step on both the trigger and the visitor, with the other of the two.
  Event<Collider*> OnTriggerEnter;
  Event<Collider*> OnTriggerStay;
  Event<Collider*> OnTriggerExit;

  /// The box around it in the world.
  Bounds bounds() const;
  /// The nearest body on its node or above, or null.
  RigidBody* attachedBody() const;
  /// For the physics world: the shape as the settings and the node's pose now have it.
  ColliderShape& shape() const;

 protected:
  /// What the settings come to, before scaling.
  struct Form {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Bounds box;
    const std::shared_ptr<const Mesh>* mesh = nullptr;
  };

  Collider();

 private:
  friend class ColliderShape;

  virtual Form form() const = 0;
  void Enabled() override;
  void Disabled() override;

  std::unique_ptr<ColliderShape> shape_;
};

class BoxCollider : public Collider {
 public:
  Vec3 center = kZero;
  Vec3 size = kOne;

 private:
  Form form() const override;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider : public Collider {
 public:
  Vec3 center = kZero;
  float radius = 0.5f;

 private:
  Form form() const override;
};

/// Stands along the node's up axis.
class CapsuleCollider : public Collider {
 public:
  Vec3 center = kZero;
  float radius = 0.5f;
  float height = 2;  // From tip to tip.

 private:
  Form form() const override;
};

/// Rays meet the front of its triangles only. On a simulated body it always counts as convex.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<const Mesh> mesh;
  /// Use the hull that wraps the mesh, in place of its triangles.
  bool convex = false;

 private:
  Form form() const override;
};

}  // namespace eggshelf
