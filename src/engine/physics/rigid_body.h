#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Collider;

enum class ForceMode {
  Force,           // Acts for the next step.
  Acceleration,    // The same, whatever the mass.
  Impulse,         // Acts at once.
  VelocityChange,  // The same, whatever the mass.
};

struct Collision {
  Collider* other = nullptr;
  Vec3 point = kZero;
  Vec3 normal = kUp;  // Away from the other.
  float impulse = 0;  // Divide by the mass for the speed that the bump took.
};

/// Has the simulation move its node. Its shape is every solid collider on the node and below it;
/// with none it flies freely. Its fields and its node's pose may be set at any time.
class RigidBody : public Component {
 public:
  float mass = 1;
  float linearDamping = 0;       // Per second.
  float angularDamping = 0.05f;  // Per second.
  bool useGravity = true;
  /// A kinematic body follows its node, shoves others aside and ignores forces.
  bool isKinematic = false;
  glm::bvec3 freezePosition{false};  // By world axis.
  glm::bvec3 freezeRotation{false};
  /// In the node's space; by default the middle of the colliders.
  std::optional<Vec3> centerOfMass;

  Vec3 velocity = kZero;
  Vec3 angularVelocity = kZero;  // Radians per second about world axes.
  float maxAngularVelocity = 7;

  /// Raised after the step in which it comes to touch something.
  Event<const Collision&> OnCollisionEnter;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `center`, ever less towards `radius`; a radius of 0 reaches everywhere.
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

 private:
  friend class Simulation;

  void Enabled() override;
  void Disabled() override;

  Vec3 angularImpulse_ = kZero;  // Waits for the step, which knows the inertia.
};

}  // namespace eggshelf
