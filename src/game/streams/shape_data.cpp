/*
 * Builds circular outlines and snaps single coordinates to a grid.
 */
#include "game/streams/shape_data.h"

namespace eggshelf {

void ShapeData::CirclePreset(int segments) {
  vertices.clear();
  // The end is included, so the last point closes the outline: 8 segments give 9 points.
  for (int i = 0; i <= segments; ++i) {
    const float angle = 2 * kPi / segments * i;
    vertices.emplace_back(std::cos(angle), std::sin(angle));
  }
}

int ShapeData::SnapTo(float val, int snapInterval, int threshold) {
  const int whole = static_cast<int>(val);
  if (snapInterval <= 0) return whole;
  // Floor keeps negative values between the right lines: -3 at an interval of 10 lies between -10
  // and 0.
  const int below = snapInterval * static_cast<int>(std::floor(val / snapInterval));
  const int above = below + snapInterval;
  if (whole - below < threshold) return below;
  return above - whole < threshold ? above : whole;
}

}  // namespace eggshelf
