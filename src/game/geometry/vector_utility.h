#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.h"

namespace eggshelf::VectorUtility {

Vec3 Abs(Vec3 vector);
Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max);

/// The point at `t` (clamped to 0..1) of the quadratic Bezier curve from `a` past `b` to `c`.
Vec3 BaseBezier(Vec3 a, Vec3 b, Vec3 c, float t);

bool IsPointInsideCountour(std::span<const Vec2> contour, Vec2 point);

/// Where the segments p1-p2 and p3-p4 cross or touch.
std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Where two endless lines cross. They must lie exactly in one plane.
std::optional<Vec3> RayIntersection(Vec3 aOrigin, Vec3 aDirection, Vec3 bOrigin, Vec3 bDirection);
/// Where the segments a0-a1 and b0-b1 cross. They must lie exactly in one plane.
std::optional<Vec3> LineIntersection(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1);

struct Projection {
  Vec3 point{0.f};
  float distance = 0.f;   ///< From the point that was projected.
  float normalize = 0.f;  ///< 0 at p0, 1 at p1.
};

/// The nearest point of the segment p0-p1, and of the whole line through it.
Projection ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1);
Projection ProjectPointLineUnclamped(Vec3 point, Vec3 p0, Vec3 p1);

struct BoundingSphere {
  Vec3 position{0.f};
  float radius = 0.f;
};

/// Whether a sphere reaches into a box; touching is not enough.
bool IntersectSphere(const Bounds& bounds, Vec3 position, float radius);
bool IntersectSphere(const Bounds& bounds, const BoundingSphere& sphere);

}  // namespace eggshelf::VectorUtility
