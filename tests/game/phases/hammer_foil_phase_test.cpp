/*
 * Plays the foil steps in which a held finger works a hammer while the egg stands on a turning
 * spot. The parameterized test kills the parts itself and times the ending of each shell; the
 * others use real presses and drags to see when the stand turns. All of them wait more than a
 * second first, since the hammer has to arrive before a finger has an effect.
 */
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/phases/foil/christmass_foil_phase.h"
#include "game/phases/foil/voxels_foil_phase.h"
#include "game/tools/finger_tool.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

constexpr Vec2 kMiddle = kScreenSize / 2.f;

struct Ending {
  ModelSetType set;
  float seconds;  // From the last part to the completion.
};

// One body serves for each shell; a row differs from the others just in its set and in the time
// its ending takes.
class HammerFoilEndingTest : public FoilTest, public testing::WithParamInterface<Ending> {};

TEST_P(HammerFoilEndingTest, ItEndsOnTimeWithTheFillingUprightAndAtFullSize) {
  StashEgg();
  auto* phase = Play<HammerFoilPhase>(GetParam().set);
  RunFor(1.1f);
  const Node* filling = phase->eggSpot->node()->children()[0];
  ASSERT_TRUE(filling->IsActiveInHierarchy());
  // The phase shows a filling of its own, so the egg stashed above has to be hidden or two would
  // be seen.
  EXPECT_FALSE(GameStash::Get().eggFromChoice->IsActiveSelf());

  pointers().Press(kMiddle);
  RunFor(0.5f);
  // Turns the stand away by 100 degrees, so that the ending has to bring the filling back to the
  // front.
  phase->eggSpot->node()->SetEuler({0, 100, 0});
  // If the hammer had already broken the last part, the ending would have begun before the clock
  // is read.
  ASSERT_GT(phase->foil->LiveCount(), 0);
  const double killedAt = Time::Now();
  for (const Ref<EggPart>& part : phase->foil->eggParts()) part->Kill(true);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
  EXPECT_NEAR(Time::Now() - killedAt, GetParam().seconds, 0.05);

  // The finger is still down, but the hammer must leave the next egg alone.
  EXPECT_FALSE(phase->grip.hammer->IsHolding);
  // Long enough for a second completion to show up and for the phase to switch itself off.
  RunFor(1.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(phase->node()->IsActiveSelf());
  EXPECT_THAT(filling->forward(), IsNear(kForward, 0.02f));
  EXPECT_THAT(filling->scale(), IsNear(kOne, 0.03f));
}

// The times are met within 0.05 seconds: Christmas may take from 0.35 to 0.45, and Swampy, at 0,
// has to complete almost at once.
INSTANTIATE_TEST_SUITE_P(Shells, HammerFoilEndingTest,
                         testing::Values(Ending{ModelSetType::Christmas, 0.4f},
                                         Ending{ModelSetType::Mages, 0.6f},
                                         Ending{ModelSetType::Swampy, 0},
                                         Ending{ModelSetType::Woody, 0.7f},
                                         Ending{ModelSetType::Cubes, 1.1f}),
                         [](const auto& row) { return ToString(row.param.set); });

using HammerFoilPhaseTest = FoilTest;

TEST_F(HammerFoilPhaseTest, AFingerHeldFromTheStartTurnsTheStandOnlyOnceTheHammerHasCome) {
  auto* phase = Play<ChristmassFoilPhase>(ModelSetType::Christmas);
  const auto& materials = GameStash::Get().set->foilMaterials;
  // The first renderer wears the first foil material alone, and the last one wears the second and
  // third together.
  EXPECT_THAT(phase->renderers.front()->sharedMaterials, testing::ElementsAre(materials[0]));
  EXPECT_THAT(phase->renderers.back()->sharedMaterials,
              testing::ElementsAre(materials[1], materials[2]));

  pointers().Press(kMiddle);
  // The finger has been down for 0.9 seconds without effect; a second later, still the same press,
  // the stand has turned by more than 30 degrees and parts have gone.
  RunFor(0.9f);
  EXPECT_THAT(phase->eggSpot->node()->forward(), IsNear(kForward));
  RunFor(1);
  EXPECT_GT(Angle(phase->eggSpot->node()->forward(), kForward), 30);
  EXPECT_LT(phase->foil->LiveCount(), std::ssize(phase->foil->eggParts()));
}

TEST_F(HammerFoilPhaseTest, OnlyALongerDragTurnsTheCubes) {
  auto* phase = Play<VoxelsFoilPhase>(ModelSetType::Cubes);
  const Node* stand = phase->eggSpot->node();
  RunFor(1.4f);
  pointers().Press(kMiddle);
  RunFor(1);
  pointers().Release();
  RunFrames();
  // This drag goes on breaking cubes but must not turn them.
  Drag(kMiddle, kMiddle + Vec2(200, 0), 10);
  EXPECT_LT(phase->foil->LiveCount(), std::ssize(phase->foil->eggParts()));
  EXPECT_THAT(stand->forward(), IsNear(kForward));

  // The distance is again 200 units, the other way; what differs is the last argument, 30 in place
  // of 10, and now the stand must turn.
  Drag(kMiddle, kMiddle - Vec2(200, 0), 30);
  EXPECT_GT(Angle(stand->forward(), kForward), 10);
}

}  // namespace
}  // namespace eggshelf
