#pragma once

#include "game/phases/capsule/capsule.h"

namespace eggshelf {

class RigidBody;

/// Flings the bodies below it outward once the capsule is far enough open.
class CapsuleExploder : public Component, public ICapsuleBehaviour {
 public:
  float explodeTime = 0.7f;
  float forcePower = 5;
  float torquePower = 5;

  bool IsExecuted() const override { return isExecuted_; }
  void Execute(float time) override;

 private:
  void Created() override;

  std::vector<Ref<RigidBody>> rbs_;
  bool isExecuted_ = false;
};

/// A piece of a shell that flies off when something tagged "cellPress" enters its trigger.
class CapsuleCell : public Component {
 public:
  float forcePower = 5;

 private:
  void Created() override;
};

}  // namespace eggshelf
