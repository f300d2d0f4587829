#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eggshelf {

/// The cross-section of a stream. A new one is a circle of eight segments.
struct ShapeData {
  ShapeData() { CirclePreset(8); }

  float size = 1;
  /// At least two points; those of a closed outline end with the first again.
  std::vector<Vec2> vertices;

  int Segments() const { return static_cast<int>(vertices.size()) - 1; }
  void CirclePreset(int segments);

  /// For editing an outline: the grid line nearer than `threshold`, or else `val` made whole.
  static int SnapTo(float val, int snapInterval, int threshold);
};

}  // namespace eggshelf
