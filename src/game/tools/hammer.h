#pragma once

#include "game/tools/swing_tool.h"

namespace eggshelf {

/// Winds up and strikes the part under it, for as long as it is held and once after a tap. In the
/// pause after a strike it ploughs through whatever it is dragged over.
class Hammer : public SwingTool {
 public:
  float animationLimit = 0.99f;  // It strikes once the swing is beyond this.
  /// Keeps it at one depth, also during a tap, and its moving part drawn back.
  bool clampZPosition = false;
  /// Lets taps land behind the egg's centre too.
  bool ignoreRaycastZDifference = false;

  Ray ray() const override;

 private:
  void PhysicsStep() override;
  bool TakesTapsBehindCenter() const override { return ignoreRaycastZDifference; }
  bool IsDepthFixed() const override { return clampZPosition; }
  float FurthestSlide() const override;

  void SwingAt(const RaycastHit& hit);
  void SwingThroughAir();
};

}  // namespace eggshelf
