// Private to engine/physics.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/physics/pose_smoother.h"

namespace eggshelf {

class Collider;
class Joint;
class RigidBody;
class Simulation;

/// The service that knows every enabled collider, body and joint, and steps them.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void Add(Collider* collider) { colliders_.push_back(collider); }
  void Remove(Collider* collider) { std::erase(colliders_, collider); }
  void Add(Joint* joint) { joints_.push_back(joint); }
  void Remove(Joint* joint) { std::erase(joints_, joint); }
  void Add(RigidBody* body);
  void Remove(RigidBody* body);

  const std::vector<Collider*>& colliders() const { return colliders_; }

 private:
  /// A trigger and what is in it.
  using Visit = std::pair<Ref<Collider>, Ref<Collider>>;

  void Step();
  std::vector<Visit> FindVisits() const;
  void ReportVisits();

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<Visit> visits_;
  PoseSmoother smoother_;
  std::unique_ptr<Simulation> simulation_;  // Made when something first has to move.
};

/// The enabled colliders that make up the body's shape, and the box around them.
std::vector<Collider*> SolidColliders(const RigidBody& body);
Bounds SolidBounds(const RigidBody& body);

}  // namespace eggshelf
