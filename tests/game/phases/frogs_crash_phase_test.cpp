/*
 * Drives the frogs of the crash step by screen taps or direct shots and judges them by their
 * tongues, which leave the frog's node while they are out. Most checks depend on time: the frogs
 * need about a second and a half to arrive, and a bite is a round trip of the tongue that ends
 * within 0.4 seconds. The last test adds the nest, which must burst once, with its last fly.
 */
#include "game/phases/crash/frogs_crash_phase.h"
#include "content/stage/stage.h"
#include "engine/physics/rigid_body.h"
#include "game/egg/chocolate_egg.h"
#include "game/tools/frogs/fly.h"
#include "game/tools/frogs/frog.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

using FrogsTest = CrashTest;

// A tongue that is shot out hangs under another parent until it is back, so the hierarchy tells
// its state without measuring distances.
bool IsTongueOut(const Frog* frog) { return !frog->tongue->IsUnder(frog->node()); }

TEST_F(FrogsTest, OnceTheyHaveComeTheyTakeTurnsToSwallowWhatIsTapped) {
  const auto* phase = Play<FrogsCrashPhase>(ModelSetType::Swampy);
  RunFor(1.3f);
  const Vec2 middle = OnScreen(stage::kEggCenter);
  // At 1.3 seconds the frogs are still arriving, so this tap must be ignored; 0.3 seconds later
  // they are ready.
  Tap(middle);
  EXPECT_FALSE(IsTongueOut(phase->frogs[0]));
  RunFor(0.3f);

  for (const int turn : {0, 1, 0}) {
    // A tap that hits no part must not use up a turn, or the order 0, 1, 0 would slip.
    Tap(Vec2(30, 1500));
    const Frog* frog = phase->frogs[turn];
    const Vec3 mouth = frog->tongue->localPosition();
    // Once the middle has been eaten away the aim moves sideways: turn 0 gives -250 and turn 1
    // gives +250.
    const Vec2 point = middle + Vec2(0, PartUnder(middle, phase->hitMask) ? 0 : 500 * turn - 250);
    // The part is looked up before the tap, because the bite takes it away from this point.
    const EggPart* part = PartUnder(point, phase->hitMask)->part;
    Tap(point);
    EXPECT_TRUE(IsTongueOut(frog) && !part->IsKilled());
    RunFor(0.4f);
    // The part travels home on the tongue and has shrunk to nothing by the time the tongue is back
    // at its resting place.
    EXPECT_EQ(part->node()->parent(), frog->tongue.get());
    EXPECT_THAT(part->node()->localScale(), IsNear(kZero));
    EXPECT_THAT(frog->tongue->localPosition(), IsNear(mouth));
  }
}

TEST_F(FrogsTest, AFrogTurnsWithinItsLimitsWhicheverWayItFaces) {
  const auto* phase = Play<FrogsCrashPhase>(ModelSetType::Swampy);
  RunFor(1.6f);
  for (Frog* frog : phase->frogs) {
    const Node* node = frog->node();
    const Vec3 rest = node->forward();
    frog->SetTarget(node->position() + rest);
    RunFor(1);
    EXPECT_THAT(node->forward(), IsNear(rest, 0.01f));
    // This target lies straight ahead and 45 degrees up. The frog must stop more than 60 degrees
    // short of facing forward, and it must not tilt.
    frog->SetTarget(node->position() + kForward + kUp);
    RunFor(1);
    EXPECT_GT(Angle(node->forward(), kForward), 60);
    EXPECT_THAT(node->up(), IsNear(kUp));
  }
}

TEST_F(FrogsTest, AShotThatOvertakesAnotherLosesNeitherBite) {
  const auto* phase = Play<FrogsCrashPhase>(ModelSetType::Swampy);
  RunFor(1.6f);
  int bites = 0;
  for (int i = 0; i < 2; ++i) {
    Node* part = phase->chocolateEgg->eggParts()[i]->node();
    phase->frogs[0]->Shoot(part->position(), part, [&] { ++bites; });
    // Three frames are too few for the first bite to end, so the second shot starts with the
    // tongue still out. Both callbacks must run all the same.
    RunFrames(3);
  }
  RunFor(0.4f);
  EXPECT_EQ(bites, 2);
  EXPECT_LT(
      glm::distance(phase->frogs[0]->tongue->position(), phase->frogs[0]->FirePoint()->position()),
      0.15f);
}

TEST_F(FrogsTest, TheNestBurstsOnceWithTheLastFlyEvenIfBothFrogsSnapAtIt) {
  const auto* phase = Play<FrogsNestCrashPhase>(ModelSetType::Woody);
  RunFor(1.6f);
  const std::vector<Ref<Fly>>& flies = phase->flies();
  const RigidBody* stick = phase->nestTransform->GetInChildren<RigidBody>();
  // Fly 0 is spared, and while it lives the sticks of the nest must stay kinematic, that is,
  // unmoved by physics.
  for (size_t i = 1; i < flies.size(); ++i) flies[i]->Kill();
  RunFor(1);
  EXPECT_TRUE(stick->isKinematic);

  for (int i = 0; i < 2; ++i) Tap(OnScreen(flies[0]->Body()->position()));
  EXPECT_TRUE(IsTongueOut(phase->frogs[0]) && IsTongueOut(phase->frogs[1]));
  ASSERT_TRUE(RunUntil([&] { return flies[0]->IsKilled(); }, 0.2f));
  RunFrames(3);
  // The product is positive when the stick flies away from the egg's centre, so this checks the
  // direction as well as the speed.
  EXPECT_GT(glm::dot(stick->velocity, stick->node()->position() - stage::kEggCenter), 1);
  RunFor(2.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(phase->finale.capsule->position(), IsNear(stage::kEggCenter));
  EXPECT_FALSE(phase->node()->IsActiveSelf());
}

}  // namespace
}  // namespace eggshelf
