#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace eggshelf {

class Joint;
class Material;
class Renderer;
class RigidBody;

/// A balloon that carries a piece of the dessert away. Its node is the end of the string, and a
/// child of the root of the balloon's copy.
class PrizeBaloon : public Component {
 public:
  float speed = 100;  // Times the length of a physics step, in units a second.
  Ref<RigidBody> rigidbody;
  Ref<Joint> joint;
  Ref<Renderer> ballRenderer;

  /// Rides on `body` until `Fly`.
  void Attach(RigidBody* body, std::shared_ptr<Material> color);
  /// An event of its clip. Both are gone a while later.
  void Fly();

 private:
  void PhysicsStep() override;

  bool canFly_ = false;
  Ref<RigidBody> selectedBody_;
};

}  // namespace eggshelf
