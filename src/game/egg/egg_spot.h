#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// The stand that turns an egg.
class EggSpot : public Component {
 public:
  /// From the tool's sideways position, -1 to 1, to degrees a second.
  Curve rotationCurve;
  float rotationStrength = 1;

  /// One frame's turn; `step` is the tool's `PositionFromLimits`.
  void UpdateRotation(Vec2 step);
  /// To these angles in the world.
  virtual void RotateTo(Vec3 endAngle, float duration);
};

class VoxelEggSpot : public EggSpot {
 public:
  /// To these angles under its parent.
  void RotateTo(Vec3 endAngle, float duration) override;
};

}  // namespace eggshelf
