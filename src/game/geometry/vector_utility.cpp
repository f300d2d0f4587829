/*
 * Stateless geometry helpers for curves, contours, segments, lines, boxes and spheres. They build
 * on one another: LineIntersection lets RayIntersection cross the endless lines and then rejects a
 * point outside either segment, while the two projections share FractionAlong and ProjectionAt and
 * differ only in a clamp. An intersection that has no single answer comes back as nullopt, and a
 * segment without length projects to its start.
 */
#include "game/geometry/vector_utility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eggshelf::VectorUtility {
namespace {

// The limit is about 1.1e-44, so this is all but an exact comparison with zero and gives no
// allowance for rounding.
bool IsZero(float value) { return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min(); }

float SquaredLength(Vec3 v) { return glm::dot(v, v); }

// For a point that is known to lie on the segment's line.
bool IsBetween(Vec3 point, Vec3 start, Vec3 end) {
  // A point beyond one end is farther from the other end than the segment is long. On a segment
  // from 0 to 4, point 5 gives max(25, 1) > 16 and is out, point 3 gives max(9, 1) <= 16 and is
  // in. The ends count as in.
  return std::max(SquaredLength(point - start), SquaredLength(point - end)) <=
         SquaredLength(end - start);
}

float FractionAlong(Vec3 point, Vec3 p0, Vec3 p1) {
  const float squaredLength = SquaredLength(p1 - p0);
  // Without the test, two equal ends would divide zero by zero; a fraction of 0 makes ProjectionAt
  // answer p0.
  return IsZero(squaredLength) ? 0.f : glm::dot(point - p0, p1 - p0) / squaredLength;
}

Projection ProjectionAt(float fraction, Vec3 point, Vec3 p0, Vec3 p1) {
  const Vec3 nearest = p0 + (p1 - p0) * fraction;
  return {nearest, glm::distance(nearest, point), fraction};
}

}  // namespace

Vec3 Abs(Vec3 vector) { return glm::abs(vector); }

Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) { return glm::clamp(v, min, max); }

Vec3 BaseBezier(Vec3 a, Vec3 b, Vec3 c, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // At t = 0.5 this comes to a/4 + b/2 + c/4: b pulls the curve towards itself, while a and c are
  // its ends.
  return glm::mix(glm::mix(a, b, t), glm::mix(b, c, t), t);
}

bool IsPointInsideCountour(std::span<const Vec2> contour, Vec2 point) {
  if (contour.size() < 3) return false;
  // Counts the edges that a ray going up from the point crosses.
  bool isInside = false;
  // Starting from the last point tests the closing edge too, so the contour need not repeat its
  // first point.
  Vec2 previous = contour.back();
  for (const Vec2& current : contour) {
    const Vec2 low = current.x <= previous.x ? current : previous;
    const Vec2 high = current.x <= previous.x ? previous : current;
    // The range leaves out its low end, so a corner shared by two edges that run on in x counts
    // once, and a vertical edge is never in range.
    const bool isInRange = low.x < point.x && point.x <= high.x;
    // The edge's slope is cross-multiplied instead of divided; in range, high.x - low.x is
    // positive, so the comparison keeps its direction. In a square from (0, 0) to (4, 4), the
    // point (2, 1) is below the top edge only: one flip, inside.
    const bool isBelow =
        (point.y - low.y) * (high.x - low.x) < (high.y - low.y) * (point.x - low.x);
    if (isInRange && isBelow) isInside = !isInside;
    previous = current;
  }
  return isInside;
}

std::optional<Vec2> LineSegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 first = p2 - p1;
  const Vec2 second = p3 - p4;
  const Vec2 offset = p1 - p3;
  const float denominator = first.y * second.x - first.x * second.y;
  // Parallel segments stop here, even those that overlap on one line, as does a segment without
  // length.
  if (denominator == 0.f) return std::nullopt;
  // Solves offset + first * s + second * u = 0, which is why `second` runs backwards from p4 to
  // p3. For (0,0)-(4,0) and (1,-1)-(1,1) the denominator is 8, s is 2/8 = 0.25 and u is 4/8 = 0.5,
  // so they meet at (1, 0).
  const float alongFirst = (offset.x * second.y - offset.y * second.x) / denominator;
  const float alongSecond = (first.x * offset.y - first.y * offset.x) / denominator;
  if (std::min(alongFirst, alongSecond) < 0.f || std::max(alongFirst, alongSecond) > 1.f) {
    return std::nullopt;
  }
  return p1 + first * alongFirst;
}

std::optional<Vec3> RayIntersection(Vec3 aOrigin, Vec3 aDirection, Vec3 bOrigin, Vec3 bDirection) {
  const Vec3 offset = bOrigin - aOrigin;
  const Vec3 normal = glm::cross(aDirection, bDirection);
  // The first test rejects lines that pass each other in space, the second parallel ones and a
  // zero direction, which would make the division below fail.
  if (!IsZero(glm::dot(offset, normal)) || IsZero(SquaredLength(normal))) return std::nullopt;
  // `along` may be negative: a crossing behind aOrigin counts as well.
  const float along = glm::dot(glm::cross(offset, bDirection), normal) / SquaredLength(normal);
  return aOrigin + aDirection * along;
}

std::optional<Vec3> LineIntersection(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
  const std::optional<Vec3> point = RayIntersection(a0, a1 - a0, b0, b1 - b0);
  return point && IsBetween(*point, a0, a1) && IsBetween(*point, b0, b1) ? point : std::nullopt;
}

Projection ProjectPointLine(Vec3 point, Vec3 p0, Vec3 p1) {
  // For p0 = (0,0,0), p1 = (4,0,0) and the point (6,3,0) the fraction is 24/16 = 1.5. It is
  // clamped to 1 here, which gives p1; the unclamped version gives (6,0,0) at distance 3.
  return ProjectionAt(std::clamp(FractionAlong(point, p0, p1), 0.f, 1.f), point, p0, p1);
}

Projection ProjectPointLineUnclamped(Vec3 point, Vec3 p0, Vec3 p1) {
  return ProjectionAt(FractionAlong(point, p0, p1), point, p0, p1);
}

bool IntersectSphere(const Bounds& bounds, Vec3 position, float radius) {
  const Vec3 outside = position - glm::clamp(position, bounds.min, bounds.max);
  // A centre within the box leaves `outside` at zero, so any positive radius whose square is not
  // lost to rounding hits. The sign is tested by itself because squaring would turn a negative
  // radius into a positive reach.
  return radius > 0.f && SquaredLength(outside) < radius * radius;
}

bool IntersectSphere(const Bounds& bounds, const BoundingSphere& sphere) {
  return IntersectSphere(bounds, sphere.position, sphere.radius);
}

}  // namespace eggshelf::VectorUtility
