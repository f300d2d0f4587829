/*
 * Checks the geometry helpers on figures small enough to work by hand, chiefly where a curve,
 * segment, line or sphere stops counting as a hit.
 */
#include "game/geometry/vector_utility.h"

#include "game/geometry/math_utility.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using namespace VectorUtility;

TEST(VectorUtilityTest, RemapRunsOnButTheBezierStopsAtItsEnd) {
  // 25 lies 1.5 range widths past 10, so the result is 1 - 1.5 = -0.5. The Bezier instead clamps
  // 1.5 to 1 and gives its end point.
  EXPECT_FLOAT_EQ(MathUtility::Remap(25, 10, 20, 1, 0), -0.5f);
  EXPECT_THAT(BaseBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), IsNear({1, 1, 0}));
  EXPECT_THAT(BaseBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 1.5f), IsNear({2, 0, 0}));
}

TEST(VectorUtilityTest, AContourWithANotchHoldsOnlyItsInside) {
  const Vec2 contour[] = {{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}};
  // A line straight up from here grazes the notch's corner at (2, 2), which must not flip the
  // answer.
  EXPECT_TRUE(IsPointInsideCountour(contour, {2, 1}));  // Right below a corner.
  EXPECT_FALSE(IsPointInsideCountour(contour, {3, 2}));
  EXPECT_FALSE(IsPointInsideCountour(contour, {1, -1}));
}

TEST(VectorUtilityTest, SegmentsCrossOnlyWithinTheirEnds) {
  EXPECT_EQ(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}), Vec2(1, 1));
  // Touching counts: the first segment ends exactly on the second.
  EXPECT_EQ(LineSegmentsIntersection({0, 0}, {1, 1}, {2, 0}, {0, 2}), Vec2(1, 1));
  EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {4, 4}, {0, 6}, {1, 5}));
  EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}));

  EXPECT_EQ(LineIntersection({0, 0, 1}, {4, 4, 1}, {0, 2, 1}, {2, 0, 1}), Vec3(1, 1, 1));
  EXPECT_FALSE(LineIntersection({2, 2, 1}, {4, 4, 1}, {0, 2, 1}, {2, 0, 1}));
  // The crossing lies behind the start, at minus half the direction, and is still found.
  EXPECT_EQ(RayIntersection({2, 2, 1}, {2, 2, 0}, {0, 2, 1}, {2, -2, 0}), Vec3(1, 1, 1));
  EXPECT_FALSE(RayIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
}

TEST(VectorUtilityTest, NearnessToSegmentsAndBoxes) {
  const Projection clamped = ProjectPointLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0});
  EXPECT_THAT(clamped.point, IsNear({2, 0, 0}));
  EXPECT_FLOAT_EQ(clamped.distance, 5);
  EXPECT_FLOAT_EQ(ProjectPointLineUnclamped({5, 4, 0}, {0, 0, 0}, {2, 0, 0}).normalize, 2.5f);

  const Bounds box{{0, 0, 0}, {1, 1, 1}};
  EXPECT_TRUE(IntersectSphere(box, BoundingSphere{{1.9f, 0.5f, 0.5f}, 1}));
  // The gap equals the radius, so mere touching is a miss. In the next case the nearest edge is
  // about 1.13 away.
  EXPECT_FALSE(IntersectSphere(box, {2, 0.5f, 0.5f}, 1));
  EXPECT_FALSE(IntersectSphere(box, {1.8f, 1.8f, 0.5f}, 1));
}

}  // namespace
}  // namespace eggshelf
