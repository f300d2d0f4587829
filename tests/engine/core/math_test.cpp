/*
 * Pins down the conventions that the rest of the engine relies on: handedness, the order of turns,
 * and what curves, splines, random ranges and byte readers do at their ends. Each test stands
 * alone and needs no world.
 */
#include "engine/core/math.h"

#include "engine/core/bytes.h"
#include "engine/core/curve.h"
#include "engine/core/random_source.h"
#include "engine/core/spline.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

TEST(Math, SpaceIsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
  // Tells the order of turns: Z takes right to up, X takes up to forward, and Y takes forward to
  // right. In the opposite order it would end at left.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(LookRotation(kLeft) * kRight, IsNear(kForward));
  // The direction is parallel to the usual up vector here, and opposite vectors have no single
  // axis between them below; a plain cross product would vanish in both cases.
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, IsNear(kDown));
  EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3);
}

TEST(Math, AnglesComeBackFromARotationEvenWhenItFacesStraightUp) {
  EXPECT_THAT(ToEuler(Euler(20, -30, 40)), IsNear({20, 330, 40}));
  for (Vec3 angles : {Vec3{-90, 0, 0}, Vec3{90, 30, 50}, Vec3{-90, 10, 70}, Vec3{150, 200, -5}}) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many triples describe one
    // rotation. Hence the rotations are compared and not the angles.
    EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.05f);
  }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 0);
  for (float t = 0.1f; t < 0.9f; t += 0.01f) {
    // The steep neighbouring segments would pull an ordinary smooth cubic out of the range of its
    // two keys.
    EXPECT_THAT(curve.Evaluate(t), testing::AllOf(testing::Ge(1.f), testing::Le(1.1001f)));
  }
  EXPECT_FLOAT_EQ(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f);
  EXPECT_EQ((Gradient{{{0, kBlack}, {1, kWhite}}}.Evaluate(0.5f)), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Spline, IsWalkedByDistanceAndALoopWraps) {
  const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
  const Spline loop(square, {.loops = true});
  EXPECT_FLOAT_EQ(loop.Length(), 8);
  // Round the perimeter of 8, 11 comes to 3: two along the first side and one up the second.
  // Likewise -1 is 7, on the side that closes the loop.
  EXPECT_THAT(loop.PointAt(11), IsNear({2, 0, 1}));
  EXPECT_THAT(loop.RotationAt(-1) * kForward, IsNear(kBack));
  EXPECT_THAT(Spline(square, {.smooth = true}).PointAt(99), IsNear(square.back()));
}

TEST(RandomSource, RepeatsBySeedAndCoversAHalfOpenRange) {
  RandomSource first(7), second(7);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    const int value = first.Range(-1, 3);
    ASSERT_EQ(value, second.Range(-1, 3));
    seen.insert(value);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(ByteReader, RefusesACountBeyondItsBytes) {
  ByteWriter writer;
  writer.Write<uint32_t>(0xffffffff);
  writer.Write(1.f);
  // The count claims over four thousand million vectors where four bytes follow, so it has to be
  // refused with Error before any memory is set aside for it.
  EXPECT_THROW(ByteReader(writer.bytes).ReadList<Vec3>(), Error);
}

}  // namespace
}  // namespace eggshelf
