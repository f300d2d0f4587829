#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace eggshelf {

/// A convex piece of a picture in one colour: what the interface is drawn from.
struct Patch {
  struct Corner {
    Vec3 position = kZero;
    Vec2 uv{0, 0};
  };

  static Patch Quad(const Rect& area, const Rect& uv, Color color);

  /// Keeps the side of a line that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(const Rect& area);
  bool IsEmpty() const { return count < 3; }

  /// A cut adds at most one corner: room for a quad, a fill and a mask.
  std::array<Corner, 12> corners;
  int count = 0;
  Color color = kWhite;
  /// For lettering: the value of the distance field at which the ink ends.
  float inkEdge = 0;
};

}  // namespace eggshelf
