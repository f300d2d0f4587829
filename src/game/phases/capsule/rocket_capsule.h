#pragma once

#include <string>

#include "game/phases/capsule/capsule_shell.h"

namespace eggshelf {

class RocketWickController;

/// A capsule that is a rocket: its fuse burns down as its time rises.
class RocketCapsule : public CapsuleShell {
 public:
  Ref<RocketWickController> wickController;

  /// Launches it, with the animator's trigger "open".
  void Open();

 private:
  static inline const std::string OpenHash = "open";

  void TimeChanged(float time) override;
};

}  // namespace eggshelf
