#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eggshelf {

/// A path through points, sampled by the distance along it.
class Spline {
 public:
  struct Shape {
    bool smooth = false;
    /// Returns to its first point; distances then wrap instead of stopping at the ends.
    bool loops = false;
  };

  Spline() = default;
  Spline(const std::vector<Vec3>& points, Shape shape);

  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  Vec3 PointAt(float distance) const;
  Vec3 DirectionAt(float distance) const;
  /// Faces along the path.
  Quat RotationAt(float distance, Vec3 up = kUp) const {
    return LookRotation(DirectionAt(distance), up);
  }

 private:
  std::vector<Vec3> samples_;
  std::vector<float> distances_;
  bool loops_ = false;
};

}  // namespace eggshelf
