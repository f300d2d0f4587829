/*
 * Scrapes the scales off a foil egg with strokes of the finger and counts those still alive. A
 * knife follows the finger; moving down it lifts scales and then takes them, and moving back up it
 * lets the merely lifted ones lie down. When one side is clear the egg turns, and after the second
 * side the phase completes. The last two tests run the cleaning phase and the flight of loose
 * scales without that sequence.
 */
#include "game/phases/foil/dragon_foil_phase.h"
#include "engine/render/mesh_renderer.h"
#include "game/tools/scraping/bezier_way.h"
#include "game/tools/scraping/cleaner.h"
#include "game/tools/scraping/fish.h"
#include "game/tools/scraping/fish_cleaning_phase.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

class ScrapingTest : public FoilTest {
 protected:
  // Kept out of the constructor so that a test can stash an egg or change the frame time first.
  void Begin() {
    phase = Play<DragonFoilPhase>(ModelSetType::Dragons);
    cleaner = phase->cleaner;
  }
  /// And waits for the knife to catch up.
  void Stroke(Vec2 way) {
    // Centres the stroke on the screen: it starts half the way before the middle and ends half the
    // way after it.
    Drag(kScreenSize / 2.f - way / 2.f, kScreenSize / 2.f + way / 2.f, 20);
    RunFor(0.2f);
  }
  size_t Live() const { return cleaner->liveScales().size(); }

  static constexpr Vec2 kAllTheWayDown{0, -1300};
  Ref<DragonFoilPhase> phase;
  Ref<Cleaner> cleaner;
};

TEST_F(ScrapingTest, OnlyADownwardStrokeOverScalesThatHaveArrivedTakesThem) {
  StashEgg();
  Begin();
  const size_t all = Live();
  // The stashed egg's scales are still arriving, so even a full downward stroke takes none.
  Stroke(kAllTheWayDown);
  RunFor(1);
  Stroke(-kAllTheWayDown);
  EXPECT_EQ(Live(), all);
  Stroke(kAllTheWayDown);
  EXPECT_LT(Live(), all * 2 / 3);
}

TEST_F(ScrapingTest, AScaleThatIsOnlyLiftedLiesDownAgainWhenTheKnifeGoesBack) {
  Begin();
  // Parks the knife higher up, so that the short stroke down only begins to lift scales.
  Stroke({0, 100});
  const std::vector<Ref<MeshRenderer>> scales = cleaner->liveScales();
  std::vector<Pose> poses;
  for (const MeshRenderer* scale : scales) poses.push_back(scale->node()->pose());
  Stroke({0, -40});
  // Lifted scales leave the live list for the time being, which is why the list was copied above.
  EXPECT_LT(Live(), scales.size());
  Stroke({0, 200});
  EXPECT_EQ(Live(), scales.size());
  for (size_t i = 0; i < scales.size(); ++i)
    EXPECT_LT(Angle(scales[i]->node()->rotation(), poses[i].rotation), 0.1f);
}

TEST_F(ScrapingTest, ThreeStrokesClearASideEvenOnAFastDisplayAndTheEggEndsBare) {
  // Short frames make the knife's step per frame smaller, and the scales must come off all the
  // same.
  frameTime = 1 / 120.f;
  Begin();
  for (const Vec3& facing : {kForward, kBack}) {
    EXPECT_THAT(phase->eggSpot->forward(), IsNear(facing));
    // Moves to the left edge. From there each round clears one column and goes 210 to the right.
    Stroke({-900, 0});
    for (int i = 0; i < 3; ++i) {
      Stroke(-kAllTheWayDown);
      Stroke(kAllTheWayDown);
      Stroke({210, 0});
    }
    // Gives the egg time to turn to its other side.
    RunFor(1);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(phase->eggSpot->forward(), IsNear(kForward));
  // The removed scales fly for a while before they are destroyed; inactive ones are searched too,
  // so merely hiding them would not do.
  RunFor(4);
  EXPECT_EQ(cleaner->CurrentFish()->node()->GetInChildren<MeshRenderer>(Inactive::Include),
            nullptr);
}

TEST_F(ScrapingTest, OnItsOwnItIsSetUpButTheKnifeStaysPut) {
  Begin();
  auto* alone = CreateNode("Alone")->Add<FishCleaningPhase>();
  alone->cleaner = alone->node()->Add<Cleaner>();
  alone->cameraposition = phase->phaseView;
  alone->defaultFishTemplate = phase->defaultFish;
  alone->defaultKnifeTemplate = phase->defaultKnife;
  // Both cleaners share one knife, so the other must be off for a movement to be blamed on this
  // one.
  cleaner->SetEnabled(false);
  const Vec3 knifePlace = phase->defaultKnife->position();
  RunFor(1);
  // Null selects the default templates, which are used in place and not copied.
  alone->SetFish(nullptr);
  alone->SetKnife(nullptr);
  Stroke(kAllTheWayDown);
  EXPECT_EQ(alone->cleaner->CurrentFish()->node(), phase->defaultFish.get());
  EXPECT_THAT(alone->cleaner->Knife()->position(), IsNear(knifePlace));
}

TEST_F(ScrapingTest, AFlightWhoseScaleIsGoneIsDroppedAndTheOthersLand) {
  auto* way = CreateNode("Way")->Add<BezierWay>();
  Node* gone = CreateNode("Gone");
  Node* kept = CreateNode("Kept");
  const Vec3 past{0, 0, -0.5f}, end{0, -5, -2};
  EXPECT_NEAR(BezierWay::GetLenght(kZero, past, end), 4.51f, 0.01f);
  Node* awaited = CreateNode("Awaited");
  for (Node* scale : {gone, kept}) way->FollowWay(scale, kZero, past, end, 5);
  // The awaited form takes the same way as FollowWay and must end in the same place.
  way->StartSequence(BezierWay::Following(awaited, kZero, past, end, 5));
  // Destroys one scale in mid-flight; the others must keep flying.
  Destroy(gone, 0.2f);
  RunFor(1.2f);
  EXPECT_THAT(kept->position(), IsNear(end, 0.25f));
  EXPECT_THAT(awaited->position(), IsNear(kept->position()));
}

}  // namespace
}  // namespace eggshelf
