/*
 * Plays the crash steps in which a dragged nozzle, a water gun or a vacuum, clears the egg while
 * sound and vibration run. The tests look at both ends of the feedback: it must start after a
 * short delay with the finger down, and it must stop on release, on completion and on Clear. The
 * vibration is shared with the following step, so a finished phase must not silence what that one
 * has started. The last test makes sure that short taps alone finish an egg.
 */
#include "content/feedback/feedback_template.h"
#include "content/stage/stage.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random_source.h"
#include "game/egg/chocolate_egg.h"
#include "game/feedback/audio_source_playback.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/crash/beach_crash_phase.h"
#include "game/phases/nozzle_control.h"
#include "game/save/player_data.h"
#include "game/streams/water_flow.h"
#include "game/tools/hose.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

constexpr ModelSetType kWaterGunSet = ModelSetType::Similar;
constexpr ModelSetType kQuickVacuumSet = ModelSetType::Hipsters;
constexpr ModelSetType kHummingVacuumSet = ModelSetType::Monsters;
constexpr Vec2 kMiddle = kScreenSize / 2.f;

class NozzleCrashTest : public CrashTest {
 protected:
  // Many checks here expect silence, which would prove nothing if the feedback had never been set
  // up or vibration were switched off.
  NozzleCrashTest() {
    Instantiate(FeedbackTemplate());
    PlayerData::Instance().settings.Value.isVibrationEnable = true;
  }

  void Begin(ModelSetType type) {
    phase = Play<NozzleCrashPhase>(type);
    egg = phase->chocolateEgg;
  }
  /// Leaves the finger down.
  void StartDragging() {
    RunFor(0.6f);
    pointers().Press(kMiddle);
    RunFrames();
    // The finger moves a little as well, so this is a drag and not a resting press.
    pointers().Move(kMiddle + Vec2(40, 0));
    RunFor(0.2f);
  }
  void KillAll() {
    for (const Ref<EggPart>& part : egg->eggParts()) part->Kill(false);
  }
  // For the water gun set alone: with another phase the cast to a reference throws.
  float Valve() const { return dynamic_cast<BeachCrashPhase&>(*phase).hammer->waterFlow->valve; }
  // The ambient source may go on playing at volume 0, which counts as silence.
  static bool IsSounding() {
    const AudioSourcePlayback& sources = *Sound::Instance().playbackSources;
    return sources.holdSource->IsPlaying() ||
           (sources.amboSource->IsPlaying() && sources.amboSource->volume > 0);
  }

  Ref<NozzleCrashPhase> phase;
  Ref<ChocolateEgg> egg;
};

TEST_F(NozzleCrashTest, TheWaterRunsFromTheDelayedStartForAsLongAsTheFingerIsDown) {
  Begin(kWaterGunSet);
  pointers().Press(kMiddle);
  // Pressed at once, the water is still off at 0.35 seconds and fully on at 0.65, when the first
  // parts have gone.
  RunFor(0.35f);
  EXPECT_EQ(Valve(), 0);
  EXPECT_EQ(egg->LiveCount(), std::ssize(egg->eggParts()));
  RunFor(0.3f);
  EXPECT_EQ(Valve(), 1);
  EXPECT_LT(egg->LiveCount(), std::ssize(egg->eggParts()));

  pointers().Move(kMiddle + Vec2(40, 0));
  RunFrames();
  pointers().Release();
  RunFor(0.3f);
  EXPECT_EQ(Valve(), 0);
  EXPECT_FALSE(IsPulsing() || IsSounding());
}

TEST_F(NozzleCrashTest, ATapThatGoesNowhereLeavesNoWaterRunning) {
  Begin(kWaterGunSet);
  RunFor(0.6f);
  Tap(Vec2(60, 900));
  RunFor(0.15f);
  EXPECT_EQ(Valve(), 0);

  Hose& hose = *dynamic_cast<BeachCrashPhase&>(*phase).hammer;
  // Switched on by hand with no finger down, the hose must not start a vibration when it is moved.
  hose.ActivateHooverFx();
  hose.MoveTo(kMiddle + Vec2(0, 200), stage::kEggCenter + 2.f * kBack);
  EXPECT_FALSE(IsPulsing());
}

TEST_F(NozzleCrashTest, TheQuickVacuumCompletesAtOnceAndLeavesTheNextStepsVibrationAlone) {
  Begin(kQuickVacuumSet);
  StartDragging();
  KillAll();
  // No frame runs between the last kill and this check, so the completion has to be raised within
  // the kill itself.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsPulsing());
  EXPECT_LT(Angle(phase->finale.capsule->rotation(), kNoRotation), 0.1f);

  // Plays the part of the next step. The old phase lives on for about two seconds, still active at
  // 1.9 and off at 2.1, and its end must leave this vibration running.
  VibrationInitiator::Instance().UpdateVibrationByType(VibrationPalleteType::CapsuleOpen);
  RunFor(1.9f);
  EXPECT_TRUE(phase->node()->IsActiveSelf());
  EXPECT_FALSE(phase->finale.capsule->IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(phase->node()->IsActiveSelf());
  EXPECT_TRUE(IsPulsing());
}

class EveryNozzleCrashTest : public NozzleCrashTest,
                             public testing::WithParamInterface<ModelSetType> {};

TEST_P(EveryNozzleCrashTest, NothingIsFeltOrHeardOnceItHasEndedOrBeenClearedUnderAFinger) {
  for (bool isCleared : {false, true}) {
    Begin(GetParam());
    StartDragging();
    ASSERT_TRUE(IsPulsing());
    EXPECT_EQ(IsSounding(), GetParam() != kQuickVacuumSet);
    // The finger is still down in both rounds, so the phase has to stop the feedback without
    // waiting for a release.
    isCleared ? phase->Clear() : KillAll();
    RunFor(2.1f);
    EXPECT_FALSE(IsPulsing() || IsSounding());
    // The count is not reset between the rounds: the first adds one, and the cleared second must
    // add nothing.
    EXPECT_EQ(completions, 1);
    pointers().Release();
    RunFrames();
  }
}

TEST_P(EveryNozzleCrashTest, AChildWhoOnlyTapsTheEggFinishesIt) {
  Begin(GetParam());
  RunFor(0.5f);
  RandomSource whim;
  int taps = 0;
  // The cap of 200 ends the loop if the egg cannot be finished; the real limit is the 35 taps
  // checked below.
  for (; egg->LiveCount() > 0 && taps < 200; ++taps) {
    // A random point in an ellipse around the middle: (0.5, -0.5) in the unit circle becomes an
    // offset of (145, -195).
    pointers().Press(kMiddle + whim.InsideUnitCircle() * Vec2(290, 390));
    RunFor(0.1f);
    pointers().Release();
    RunFor(0.25f);
  }
  EXPECT_LE(taps, 35);
}

INSTANTIATE_TEST_SUITE_P(Sets, EveryNozzleCrashTest,
                         testing::Values(kWaterGunSet, kQuickVacuumSet, kHummingVacuumSet));

}  // namespace
}  // namespace eggshelf
