// Private to engine/physics.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace eggshelf {

class Collider;
class Joint;
class RigidBody;

/// Mirrors into Bullet the bodies that move and the colliders near them, and nothing else; steps
/// them; and hands the result back to the nodes.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders,
            const std::vector<Joint*>& joints);

 private:
  struct Engine;
  struct Proxy;
  struct Mover;
  struct Obstacle;
  struct Pin;

  void MirrorBodies(const std::vector<RigidBody*>& bodies);
  void MirrorObstacles(const std::vector<Collider*>& colliders);
  void MirrorJoints(const std::vector<Joint*>& joints);
  int SubstepCount() const;
  void NoteContacts();
  void ReportCollisions();

  std::unique_ptr<Engine> engine_;
  std::vector<std::unique_ptr<Mover>> movers_;
  std::vector<std::unique_ptr<Obstacle>> obstacles_;
  std::vector<std::unique_ptr<Pin>> pins_;
};

}  // namespace eggshelf
