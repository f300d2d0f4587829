/*
 * Drives the cat's paw with taps and held fingers and counts the egg parts that die. A tap swings
 * a laser to the part under it and the paw strikes a moment later; a held finger keeps the beam on
 * and strikes again after each reload. The tests therefore look at the egg at set moments, before
 * and after a strike is due.
 */
#include "game/phases/crash/cat_hand_crash_phase.h"
#include "content/stage/stage.h"
#include "engine/core/random_source.h"
#include "engine/render/particle_system.h"
#include "game/egg/chocolate_egg.h"
#include "game/tools/shooters/laser.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

class CatHandTest : public CrashTest {
 protected:
  // The members below are initialised first, so the phase is already running when this wait
  // begins.
  CatHandTest() { RunFor(0.6f); }

  // Killed parts stay in eggParts, so the difference is the number of dead ones.
  int Killed() const { return std::ssize(egg->eggParts()) - egg->LiveCount(); }
  bool IsBeamOn() const { return phase->laser->beamTransform->localScale().x > 0; }

  CatHandCrashPhase* phase = Play<CatHandCrashPhase>(ModelSetType::Eyeballs);
  // Must stay below phase, from which it is initialised.
  Ref<ChocolateEgg> egg = phase->egg.chocolateEgg();
};

TEST_F(CatHandTest, ATapSwingsTheBeamToThePartAndThenThePawStrikesIt) {
  Tap(Vec2(30, 1500));
  RunFor(0.6f);
  EXPECT_EQ(Killed(), 0);

  const Vec2 point = OnScreen(stage::kEggCenter) + Vec2(-120, 150);
  // Looked up before the tap, since the strike changes what lies under this point.
  const EggPart* part = PartUnder(point, phase->hitMask)->part;
  Tap(point);
  RunFor(0.15f);
  EXPECT_TRUE(IsBeamOn() && phase->targetFx->IsActiveAndEnabled());
  EXPECT_EQ(Killed(), 0);
  RunFor(0.4f);
  EXPECT_TRUE(part->IsKilled());
  EXPECT_FALSE(IsBeamOn() || phase->targetFx->IsActiveAndEnabled());
}

TEST_F(CatHandTest, AHeldBeamOutlastsTheTapBeforeItAndStrikesOnceAReload) {
  phase->reload.hitReload = 2;
  const Vec2 middle = OnScreen(stage::kEggCenter);
  Tap(middle + Vec2(0, 280));
  // The finger comes down while the tap is still being carried out; the end of that tap must not
  // put out the beam the finger now holds.
  pointers().Press(middle + Vec2(0, -200));
  RunFor(0.6f);
  const int killedByTap = Killed();
  pointers().Move(middle + Vec2(20, -200));
  RunFor(1.4f);
  EXPECT_TRUE(IsBeamOn());
  // Two seconds after the press the reload is not yet over, and moving the finger must not shorten
  // it.
  EXPECT_EQ(Killed(), killedByTap);
  RunFor(0.6f);
  const int killed = Killed();
  EXPECT_GT(killed, killedByTap);

  pointers().Move(middle + Vec2(200, 0));
  // 0.3 seconds is well inside the reload of 2, so a new aim followed by a release strikes
  // nothing.
  RunFor(0.3f);
  pointers().Release();
  RunFor(1);
  EXPECT_EQ(Killed(), killed);
}

TEST_F(CatHandTest, AHeldFingerAimsAtItsOffset) {
  phase->screenRayOffset = {0, 0.25f};
  const Vec2 aim = OnScreen(stage::kEggCenter) + Vec2(-120, 150);
  // The offset is a fraction of the screen, so the finger goes a quarter of its height away from
  // the part it should hit.
  pointers().Press(aim - phase->screenRayOffset * kScreenSize);
  RunFor(0.6f);
  EXPECT_GT(Killed(), 0);
}

TEST_F(CatHandTest, TapsInAnyOrderFreeTheCapsuleUpright) {
  RandomSource whim;
  int taps = 0;
  while (egg->LiveCount() > 0) {
    const Node* part =
        egg->eggParts()[whim.Range(0, static_cast<int>(egg->eggParts().size()))]->node();
    RunFrames();
    // Ends the loop if some part can never be killed. Time moves even when a part is skipped,
    // because frames run first.
    ASSERT_LT(Time::Now(), 60);
    // Dead parts remain in the list and can be drawn again.
    if (!part->Get<Collider>()->enabled()) continue;
    Tap(OnScreen(part->position()));
    RunFor(0.5f);
    ++taps;
  }
  EXPECT_THAT(taps, testing::AllOf(testing::Ge(6), testing::Le(25)));
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 1.7f));
  EXPECT_LT(Angle(phase->finale.capsule->rotation(), kNoRotation), 1);
}

}  // namespace
}  // namespace eggshelf
