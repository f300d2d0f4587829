/*
 * Counts the pulses that the haptics service plays while a vibration component runs in a test
 * world. The fixture gives it three pallets with frame delays of 2, 4 and 8, so the count over 16
 * frames tells which one is at work: 8, 4 or 2. The player's setting gates the pulses, and the
 * tests switch it through a reference into the saved data.
 */
#include "engine/core/error.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using enum VibrationPalleteType;

class VibrationTest : public WorldTest {
 protected:
  VibrationTest() {
    frameTime = 1 / 64.f;
    RunFrames();
  }

  int PulsesIn(int frames) {
    const int before = haptics.playedCount();
    RunFrames(frames);
    return haptics.playedCount() - before;
  }

  bool& wanted = PlayerData::Instance().settings.Value.isVibrationEnable;
  Haptics& haptics = Service<Haptics>();
  VibrationInitiator& vibration = *CreateNode("Vibration")->Add<VibrationInitiator>([](auto& made) {
    made.vibrationPalletes = {{Hoover, 2}, {Default, 4}, {WaterGun, 8}};
  });
};

TEST_F(VibrationTest, EveryPulseNeedsThePlayersConsent) {
  vibration.QuickVibrate();
  vibration.UpdateVibrationByType(Hoover);
  EXPECT_EQ(haptics.playedCount(), 0);
  wanted = true;
  EXPECT_EQ(PulsesIn(16), 0);

  // The request made while the setting was off is lost, but this one outlives a refusal: it is
  // silent while the setting is off and gives 16 / 2 = 8 pulses once it is on again.
  vibration.UpdateVibrationByType(Hoover);
  wanted = false;
  EXPECT_EQ(PulsesIn(16), 0);
  wanted = true;
  EXPECT_EQ(PulsesIn(16), 8);
}

TEST_F(VibrationTest, PulsingKeepsTheSpacingThatItBeganWith) {
  wanted = true;
  // The first type holds until StopVibration, so the count is 8 and not WaterGun's 2.
  for (auto type : {Hoover, Hoover, WaterGun}) vibration.UpdateVibrationByType(type);
  EXPECT_EQ(PulsesIn(16), 8);
  vibration.StopVibration();
  EXPECT_EQ(PulsesIn(16), 0);
  vibration.UpdateVibrationByType(WaterGun);
  EXPECT_EQ(PulsesIn(16), 2);
  vibration.StopVibration();
  vibration.UpdateVibrationByType(PrizeCut);  // Has no pallet of its own.
  EXPECT_EQ(PulsesIn(16), 4);
}

TEST_F(VibrationTest, ACountedRunIgnoresAnotherUntilItIsOver) {
  wanted = true;
  vibration.AmountOfQuickVibrate(3, 0.1f);
  RunFor(0.25f);
  vibration.AmountOfQuickVibrate(3, 0.1f);
  RunFor(1);
  EXPECT_EQ(haptics.playedCount(), 3);
  // The first pulse of a run plays within the call, before another frame has passed.
  vibration.AmountOfQuickVibrate(1, 0.1f);
  EXPECT_EQ(haptics.playedCount(), 4);
}

TEST_F(VibrationTest, TheQuickPalletMustBeSetAndFallsBackToTheDefault) {
  EXPECT_THROW(vibration.QuickVibrateCurrentPallete(), Error);
  vibration.SetCurrentQuickPallete(WaterGun);
  EXPECT_EQ(vibration.CurrentQuickVibratePallete()->FrameDelay(), 8);
  vibration.DiscardCurrentQuickPallete();
  EXPECT_EQ(vibration.CurrentQuickVibratePallete()->FrameDelay(), 4);
}

}  // namespace
}  // namespace eggshelf
