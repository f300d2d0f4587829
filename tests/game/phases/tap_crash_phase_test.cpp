/*
 * Tests the phase in which taps shoot an egg's shell to pieces, first for two particular model
 * sets and then for each set in the list at the end. The parameterised tests play to the end with
 * random taps, clear as little as possible before the stand turns, and destroy the phase during a
 * shot. Progress is read from the shell's live parts, and enabled colliders tell which parts can
 * be hit.
 */
#include "game/phases/crash/tap_crash_phase.h"
#include "content/stage/stage.h"
#include "engine/core/random_source.h"
#include "engine/render/renderer.h"
#include "engine/tween/animator.h"
#include "game/egg/breakable_shell.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"
#include "game/tools/shooters/blaster.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

using enum ModelSetType;

class TapCrashTest : public CrashTest {
 protected:
  void Begin(ModelSetType type) {
    phase = Play<TapCrashPhase>(type);
    egg = phase->shell();
  }
  void BeginAndWait(ModelSetType type) {
    Begin(type);
    RunFor(1.6f);  // The frogs are the last to be ready.
  }

  int Killed() const { return std::ssize(egg->eggParts()) - egg->LiveCount(); }

  // Returns a new list, so callers may kill parts while looping over it.
  std::vector<EggPart*> PartsInReach() const {
    std::vector<EggPart*> parts;
    for (EggPart* part : egg->eggParts()) {
      if (part->node()->Get<Collider>()->enabled()) parts.push_back(part);
    }
    return parts;
  }

  Ref<TapCrashPhase> phase;
  Ref<BreakableShell> egg;
  const Vec2 middle = OnScreen(stage::kEggCenter);
};

TEST_F(TapCrashTest, TapsShootAtOnceByTurnsAndADragWaitsForTheReload) {
  Begin(Bandits);
  // A known reload of one second makes the waits below meaningful.
  phase->reload.hitReload = 1;
  const std::vector<Blaster*> guns = phase->node()->GetAllInChildren<Blaster>();
  const auto hasShot = [&](int gun) { return guns[gun]->animator->CurrentState().name == "shoot"; };
  Tap(middle + Vec2(0, 250));
  EXPECT_EQ(Killed(), 1);
  RunFor(0.5f);
  // This tap misses the egg and must not use up a gun's turn. Otherwise the following press would
  // be fired by gun 0 instead of gun 1.
  Tap(Vec2(30, 1200));
  pointers().Press(middle + Vec2(-170, 0));
  RunFrames(2);
  // Only half a second has passed since the first shot, so a fresh press does not wait for the
  // reload.
  EXPECT_EQ(Killed(), 2);
  EXPECT_TRUE(hasShot(1) && !hasShot(0));

  pointers().Move(middle + Vec2(170, 0));
  // The move came during the reload and is not kept for later. Once the reload is over a resting
  // finger still fires nothing, until it moves another 20 pixels.
  RunFor(1.1f);
  EXPECT_EQ(Killed(), 2);
  pointers().Move(middle + Vec2(170, 20));
  RunFrames();
  EXPECT_GT(Killed(), 2);
}

TEST_F(TapCrashTest, TheWebIgnoresTouchesUntilItsSpidersHaveCome) {
  Begin(Ghosts);
  RunFor(0.3f);
  Tap(middle);
  EXPECT_EQ(Killed(), 0);
  // Between 0.3 and about 0.6 seconds the web becomes ready, and the same tap then counts.
  RunFor(0.3f);
  Tap(middle);
  EXPECT_EQ(Killed(), 1);
}

class EveryTapCrashTest : public TapCrashTest, public testing::WithParamInterface<ModelSetType> {};

TEST_P(EveryTapCrashTest, TapsInAnyOrderFreeTheCapsuleUprightAndInGoodTime) {
  RandomSource whim;
  // Replaying after Clear shows that a phase leaves nothing behind to spoil the next round. The
  // completion count runs on, so it should equal the round number.
  for (int round = 1; round <= 3; ++round) {
    BeginAndWait(GetParam());
    int taps = 0;
    for (; taps < 60 && egg->LiveCount() > 0; ++taps) {
      // For a moment there may be no part within reach, so wait up to a second before choosing
      // one.
      ASSERT_TRUE(RunUntil([&] { return !PartsInReach().empty(); }, 1));
      const std::vector<EggPart*> parts = PartsInReach();
      Tap(OnScreen(parts[whim.Range(0, static_cast<int>(parts.size()))]->node()->position()));
      RunFor(0.45f);
    }
    EXPECT_THAT(taps, testing::AllOf(testing::Ge(6), testing::Le(25)));
    ASSERT_TRUE(RunUntil([&] { return completions == round; }, 1));
    const Node* capsule = phase->finale.capsule;
    EXPECT_THAT(capsule->position(), IsNear(stage::kEggCenter));
    EXPECT_THAT(capsule->scale(), IsNear(kOne));
    EXPECT_LT(Angle(capsule->rotation(), kNoRotation), 1);
    EXPECT_TRUE(RunUntil([&] { return !phase->node()->IsActiveSelf(); }, 2));
    phase->Clear();
  }
}

// The worst that a player can do is to clear only what holds the turn back.
TEST_P(EveryTapCrashTest, WhatAnEarlyTurnLeavesBehindFallsWithTheRest) {
  BeginAndWait(GetParam());
  // Sets without a probe on the first side skip this part. For the others, killing just the parts
  // inside the probe's sphere is enough to make the stand turn.
  if (const IntersectSphere* probe = phase->firstSide.intersectSphere) {
    for (Collider* part :
         physics::OverlapSphere(probe->node()->position(), probe->radius, probe->layerMask))
      part->node()->Get<EggPart>()->Kill(true);
    RunFor(0.6f);
    EXPECT_THAT(phase->eggSpot->node()->forward(), IsNear(kBack));
  }
  for (EggPart* part : PartsInReach()) part->Kill(true);
  // Parts left on the first side were not killed here, so they must have gone along with the
  // others.
  EXPECT_EQ(egg->LiveCount(), 0);
}

TEST_P(EveryTapCrashTest, AShotUnderWayGoesWithItsPhase) {
  const auto drawn = [] { return Renderer::All().size(); };
  // The number of renderers before the phase is the baseline. A projectile or effect left over
  // afterwards would raise it.
  const size_t drawnBefore = drawn();
  BeginAndWait(GetParam());
  Tap(middle);
  // Stops while the shot is still on its way.
  RunFor(0.12f);
  Destroy(phase->node()->parent());
  const Object listener;
  // Subscribed after the destruction, so a kill that arrives late from the abandoned shot fails
  // the test.
  EggPart::OnKillPart.Subscribe(&listener, [] { ADD_FAILURE() << "a part was killed"; });
  RunFrames();
  EXPECT_EQ(drawn(), drawnBefore);
  RunFor(1);
}

// Names each case after its model set, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Sets, EveryTapCrashTest,
                         testing::Values(Bandits, Robots, Mages, Christmas, Dragons, Blocks, Ghosts,
                                         Cubes, Fighters, Spirits, Swampy),
                         [](const auto& set) { return std::string(ToString(set.param)); });

}  // namespace
}  // namespace eggshelf
