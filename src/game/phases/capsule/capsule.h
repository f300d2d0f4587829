#pragma once

#include "game/phases/capsule/capsule_shell.h"

namespace eggshelf {

/// A component beside a `Capsule` that follows its opening until it has done its part.
class ICapsuleBehaviour {
 public:
  virtual ~ICapsuleBehaviour() = default;
  virtual bool IsExecuted() const = 0;
  virtual void Execute(float time) = 0;
};

/// A capsule that is squeezed open.
class Capsule : public CapsuleShell {
 public:
  /// It grows to `scalePower` when it first runs.
  bool scaleAtStart = false;
  float scalePower = 1;

  void UpdateBehaviour(float time);

 private:
  void Created() override;
  void Started() override;
  void TimeChanged(float time) override { UpdateBehaviour(time); }

  std::vector<Ref<ICapsuleBehaviour>> capsuleBehaviours_;
};

}  // namespace eggshelf
