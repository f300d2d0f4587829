// Rays, planes, boxes and rectangles.
#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace eggshelf {

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;  // Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;
  Vec3 point = kZero;

  /// Where the ray meets the plane, unless it runs alongside or away from it.
  std::optional<Vec3> Hit(const Ray& ray) const;
};

/// An axis-aligned box; a new one is empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) {
    return {center - size / 2.f, center + size / 2.f};
  }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? kZero : (min + max) / 2.f; }
  Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
  Vec3 Extents() const { return Size() / 2.f; }
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  /// The box around this one once it is moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

}  // namespace eggshelf
