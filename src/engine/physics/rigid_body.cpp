/*
 * Turns forces and explosions into changes of velocity at once; torques that mind the mass wait in
 * angularImpulse_ until the simulation applies the inertia.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

float Duration(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kStep : 1;
}

bool MindsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // A force of 10 on a mass of 2 adds 5 times the step length; an impulse of 10 adds 5.
  if (!isKinematic) velocity += force * Duration(mode) / (MindsMass(mode) ? mass : 1);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!isKinematic)
    (MindsMass(mode) ? angularImpulse_ : angularVelocity) += torque * Duration(mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const Bounds solid = SolidBounds(*this);
  const Vec3 offset = (solid.IsEmpty() ? node()->position() : solid.Center()) - center;
  // At distance 3 with a radius of 4, a quarter of the force is left; from the radius on, nothing.
  const float falloff = radius > 0 ? Clamp01(1 - glm::length(offset) / radius) : 1;
  const Vec3 away = Normalized(offset);
  AddForce((away == kZero ? kUp : away) * force * falloff, mode);
}

void RigidBody::Enabled() { Service<PhysicsWorld>().Add(this); }
void RigidBody::Disabled() { Service<PhysicsWorld>().Remove(this); }

}  // namespace eggshelf
