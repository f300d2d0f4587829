/*
 * Drives three foil phases with a simulated finger and checks which touches count: taps that light
 * the elements of a pumpkin, holds that water a plant, and a hold that runs a cut. Each test
 * starts a phase with Play, lets frames pass, then reads the phase's own fields together with the
 * completion count. The waits matter as much as the touches, because input given before a prop is
 * ready must change nothing.
 */
#include "content/stage/stage.h"
#include "engine/render/renderer.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/halloween_foil_phase.h"
#include "game/phases/foil/physalis_foil_phase.h"
#include "game/phases/foil/prize_foil_phase.h"
#include "game/props/halloween_egg.h"
#include "game/streams/water_flow.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

constexpr Vec2 kMiddle = kScreenSize / 2.f;

class PropFoilTest : public FoilTest {
 protected:
  // The frames after the release let the phase notice that the finger is up before the caller
  // reads any state.
  void Hold(float seconds) {
    pointers().Press(kMiddle);
    RunFor(seconds);
    pointers().Release();
    RunFrames();
  }
};

TEST_F(PropFoilTest, ThePumpkinLightsUpTapByTapAndThenLeavesItsKettle) {
  StashEgg();
  auto* phase = Play<HalloweenFoilPhase>(ModelSetType::Halloween);
  HalloweenEgg& egg = *phase->egg;
  egg.stepsCount = 3;
  const Vec3 restingScale = egg.node()->localScale();
  // Maps the red channel to a share of light: 1 is unlit and gives 0, the full light colour gives
  // 1.
  const auto lit = [&](int element) {
    const float red = egg.elements[element].lightSource->sharedMaterial()->color().r;
    return InverseLerp(1, egg.lightSourceColor.r, red);
  };
  Tap(kMiddle);  // Before the camera has come.
  RunFor(1);

  // One row per counted tap, one column per element. Element 2 starts before element 1 and is half
  // lit after the first tap.
  const std::array<float, 4> expected[] = {{1, 0, 0.5f, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}};
  for (const auto& lights : expected) {
    Tap(kMiddle);
    // Once the last step is reached no spare tap is sent, so the check that the kettle is still
    // off is not disturbed.
    if (!egg.IsMaxClickReached()) Tap(kMiddle);  // Too soon to count.
    egg.AnimateJump();
    RunFor(0.4f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(lit(i), lights[i], 1e-3f) << i;
    // Repeated jumps must not add up to a lasting change of scale.
    EXPECT_THAT(egg.node()->localScale(), IsNear(restingScale));
  }
  EXPECT_FALSE(phase->kettle->IsActiveSelf());

  for (int i = 0; i < 3; ++i) Tap(kMiddle);
  EXPECT_TRUE(phase->kettle->IsActiveInHierarchy());
  RunFor(4);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(phase->chocolateEgg->position(), IsNear(stage::kEggCenter));
  EXPECT_THAT(phase->chocolateEgg->scale(), IsNear(kOne));
}

TEST_F(PropFoilTest, ThePlantGrowsOnlyUnderWaterAndKeepsWhatIsWellBegun) {
  StashEgg();
  auto* phase = Play<PhysalisFoilPhase>(ModelSetType::Plants);
  Hold(1);  // The can has not come.
  ASSERT_TRUE(RunUntil([&] { return phase->leykaActive(); }));
  Hold(0.3f);  // It has not tipped yet.
  // Plant time runs backwards: 1 is ungrown, and watering lowers it.
  EXPECT_EQ(phase->plant.time(), 1);

  // Long enough for water to flow, too short to pass minTimeBorder, so the plant shrinks back to
  // 1.
  Hold(0.55f);
  EXPECT_LT(phase->plant.time(), 1);
  RunFor(0.5f);
  EXPECT_EQ(phase->plant.time(), 1);
  EXPECT_NEAR(phase->flows[0]->valve, 0, 1e-3f);

  // This hold takes the time below minTimeBorder, and from there the growth stays exactly where it
  // was left.
  Hold(1.5f);
  const float grown = phase->plant.time();
  RunFor(1);
  EXPECT_LT(grown, phase->plant.minTimeBorder);
  EXPECT_EQ(phase->plant.time(), grown);
}

TEST_F(PropFoilTest, TheCanComesAlsoWhenNoEggWasChosen) {
  auto* phase = Play<PhysalisFoilPhase>(ModelSetType::Plants);
  RunFor(0.5f);
  pointers().Press(kMiddle);
  RunFor(1);
  EXPECT_TRUE(IsPulsing());
  EXPECT_NEAR(phase->flows[0]->valve, 1, 1e-3f);
  // The finger is never lifted, so the end of the phase itself has to stop the pulsing.
  RunFor(5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsPulsing());
}

TEST_F(PropFoilTest, TheCutRunsOnByItselfAndALateTouchStartsNoVibration) {
  auto* phase = Play<PrizeFoilPhase>(ModelSetType::Birthday);
  ASSERT_TRUE(RunUntil([&] { return phase->hint.isTutorialActive(); }));
  Hold(0.3f);
  // Waiting longer than the repeat delay would reveal a hint that came back.
  RunFor(phase->hint.tutorialRepeatDelay + 1);
  EXPECT_EQ(phase->cut.time(), 0);
  EXPECT_FALSE(phase->hint.isTutorialActive()) << "the hint comes once, before the first touch";

  Hold(2.5f);
  ASSERT_TRUE(RunUntil([&] { return phase->cut.IsAtEnd(); }));
  pointers().Press(kMiddle);
  RunFrames(2);
  EXPECT_FALSE(IsPulsing());
  RunFor(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(phase->dessert->position(), IsNear(stage::kEggCenter));
}

}  // namespace
}  // namespace eggshelf
