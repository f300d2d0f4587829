#pragma once

#include "game/tools/swing_tool.h"

namespace eggshelf {

/// A hammer that strikes once in each swing, only while it is held, and without a pause.
class VoxelHammer : public SwingTool {
 public:
  float animationTimeLimit = 0.99f;  // It strikes once the swing is beyond this.

  Ray ray() const override;

 private:
  void PhysicsStep() override;

  void SwingAt(const RaycastHit& hit, EggPart& part);

  bool animationStarted_ = false;  // This swing has struck.
};

}  // namespace eggshelf
