/*
 * Exercises the phase in which a dragged hammer breaks a chocolate egg on a turning stand. The
 * tests cover the delayed start, the timing of the hint, the hammer's pace at different frame
 * rates, and the ending. Begin starts the phase and keeps its egg, whose live part count shows the
 * progress.
 */
#include "game/phases/crash/standart_crash_phase.h"

#include "engine/core/random_source.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/tools/hammer.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

class StandartCrashTest : public CrashTest {
 protected:
  // Not done at construction, because one test needs the finger down before the phase exists.
  void Begin() {
    phase = Play<StandartCrashPhase>(ModelSetType::Heroes);
    egg = phase->egg.chocolateEgg();
  }

  Ref<StandartCrashPhase> phase;
  Ref<ChocolateEgg> egg;
};

TEST_F(StandartCrashTest, AFingerFromTheStepBeforeWorksTheHammerAfterTheDelayedStart) {
  pointers().Press(kScreenSize / 2.f);
  RunFrames();
  Begin();
  RunFor(0.38f);
  // Until the delayed start neither the egg nor the stand may react, although the finger is
  // already pressing.
  EXPECT_EQ(egg->LiveCount(), std::ssize(egg->eggParts()));
  EXPECT_EQ(phase->eggSpot->node()->rotation(), kNoRotation);
  RunFor(0.4f);
  EXPECT_LT(egg->LiveCount(), std::ssize(egg->eggParts()));
  EXPECT_GT(phase->eggSpot->node()->euler().y, 10);
}

TEST_F(StandartCrashTest, TheHintOutlastsATapButNotADragAndComesBackAfterAPause) {
  Begin();
  RunFor(0.55f);
  EXPECT_TRUE(phase->hint.isTutorialActive());
  Tap(Vec2(100, 900));
  EXPECT_TRUE(phase->hint.isTutorialActive());
  Drag({500, 900}, {560, 900});
  // The hint returns about 3 seconds after the drag: still hidden at 2.8, back by 3.1.
  RunFor(2.8f);
  EXPECT_FALSE(phase->hint.isTutorialActive());
  RunFor(0.3f);
  EXPECT_TRUE(phase->hint.isTutorialActive());
}

TEST_F(StandartCrashTest, TheHammerKeepsPaceWithTheFingerAtAnyFrameRate) {
  Begin();
  RunFor(1);
  const auto aim = [&] { return OnScreen(phase->grip.hammer->moveablePart->position()); };
  for (float rate : {30.f, 240.f}) {
    frameTime = 1 / rate;
    // The second pass drags the opposite way, bringing the hammer back to about where it began.
    const Vec2 before = aim(), way = Vec2(-300, 100) * (rate == 30 ? 1.f : -1.f);
    Drag(kScreenSize / 2.f, kScreenSize / 2.f + way);
    RunFor(0.5f);
    // The drag is about 316 pixels long, so the hammer may be off by roughly a fifth of it at
    // either rate.
    EXPECT_LT(glm::distance(aim() - before, way), 60) << rate;
  }
}

// The back is out of reach until the stand turns, and a tap holds the hammer for only a moment.
TEST_F(StandartCrashTest, AChildWhoOnlyTapsTheEggFinishesIt) {
  Begin();
  RunFor(0.5f);
  RandomSource whim;
  int taps = 0;
  for (; egg->LiveCount() > 0 && taps < 100; ++taps) {
    pointers().Press(kScreenSize / 2.f + whim.InsideUnitCircle() * Vec2(290, 390));
    RunFor(0.1f);
    pointers().Release();
    RunFor(0.25f);
  }
  // Each tap takes 0.35 seconds, so 35 taps are about 12 seconds of play.
  EXPECT_LE(taps, 35);
}

TEST_F(StandartCrashTest, TheLastPartUncoversTheCapsuleAndEndsTheStepOnce) {
  Begin();
  RunFor(1);
  // Turned well away from the front, so that an upright capsule proves the finale corrects the
  // rotation.
  phase->eggSpot->node()->SetEuler({0, 100, 0});
  for (const Ref<EggPart>& part : egg->eggParts()) part->Kill(true);
  // Completion falls between 1.45 and 1.55 seconds after the last part is gone.
  RunFor(1.45f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(phase->hint.isTutorialActive());
  EXPECT_LT(Angle(phase->finale.capsule->rotation(), kNoRotation), 0.1f);
  RunFor(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(phase->node()->IsActiveSelf());
  EXPECT_FALSE(egg->eggParts()[0]->node()->IsActiveSelf());
  EXPECT_THAT(messages, testing::IsSupersetOf({"chocolate chunk start", "close chunk"}));

  Drag({500, 900}, {560, 900});
  // Longer than the pause that normally brings the hint back, so a hint still running after the
  // end would show.
  RunFor(4);
  EXPECT_FALSE(phase->hint.isTutorialActive());
}

}  // namespace
}  // namespace eggshelf
