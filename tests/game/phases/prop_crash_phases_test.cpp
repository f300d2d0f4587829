/*
 * Taps through three crash steps built around a prop: a kettle that is struck, a husk that opens
 * petal by petal and a dessert carried off by balloons. Each prop counts down its own hits, and
 * the tests add taps that come too early, twice or on the wrong thing, which must not count. They
 * also clear or destroy things half-way, to see that fireballs and balloons go with their owner.
 */
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/phases/crash/halloween_crush_phase.h"
#include "game/phases/crash/physalis_crash_phase.h"
#include "game/phases/crash/prize_crash_phase.h"
#include "game/props/dessert_controller.h"
#include "game/props/physalis_petals_controller.h"
#include "game/props/prize_baloon.h"
#include "game/props/rocket_wick_controller.h"
#include "game/streams/water_flow.h"
#include "support/crash_test.h"

namespace eggshelf {
namespace {

// A screen point well away from the egg: a tap here misses the kettle but still opens a petal.
constexpr Vec2 kBeside{40, 300};

class PropCrashTest : public CrashTest {
 protected:
  /// And waits for the camera.
  template <class Variant>
  Variant* Start(ModelSetType type) {
    // Play returns before the camera has arrived, and until then a world point would be projected
    // to the wrong place for a tap.
    Variant* phase = Play<Variant>(type);
    RunFor(0.6f);
    return phase;
  }
  void TapAt(Vec3 world) { Tap(OnScreen(world)); }
};

TEST_F(PropCrashTest, EveryHitButTheLastOpensAJetAndTheLastBurstsTheKettle) {
  auto* phase = Start<HalloweenCrushPhase>(ModelSetType::Halloween);
  phase->strikeCounts = 3;
  const auto jets = [&] { return phase->node()->GetAllInChildren<WaterFlow>(); };
  ASSERT_TRUE(phase->hint.isTutorialActive());
  Tap(kBeside);
  // Waits one second past the repeat delay, when a hint that could still return would be back.
  RunFor(phase->hint.tutorialRepeatDelay + 1);
  EXPECT_FALSE(phase->hint.isTutorialActive()) << "a hint that a release hid stays away";
  // Each round taps twice but counts once, so the strikes left go from 3 to 2 and then to 1.
  for (size_t opened : {1, 2}) {
    TapAt(stage::kEggCenter);
    TapAt(stage::kEggCenter);  // Too soon to count.
    RunFor(0.8f);
    EXPECT_EQ(jets().size(), opened);
  }
  // The first tap takes the last strike; the second comes after the burst has begun and must not
  // push the count below 0 or open a third jet.
  for (int i = 0; i < 2; ++i) {
    TapAt(stage::kEggCenter);
    RunFor(0.6f);
  }
  EXPECT_EQ(phase->strikeCounts, 0);
  ASSERT_EQ(jets().size(), 2u);
  EXPECT_EQ(jets()[0]->valve, 0);
  RunFor(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(PropCrashTest, AJetThatWouldHitTheCameraIsTurnedAside) {
  const auto* phase = Start<HalloweenCrushPhase>(ModelSetType::Halloween);
  // One surface faces the camera squarely, the other is turned 45 degrees to the side.
  const Vec3 headOn = -phase->phaseView->node()->forward(), slant = Normalized(Vec3(1, 0, -1));
  const auto jet = [&](Vec3 at, Vec3 normal) {
    return phase->CalculateWaterAngles(at, normal) * kForward;
  };
  // The jet leaves the camera's line by 25 degrees, towards the side on which the kettle was hit;
  // a surface that is slanted enough keeps its own direction.
  EXPECT_NEAR(Angle(jet(kLeft, headOn), headOn), 25, 0.1f);
  EXPECT_LT(jet(kLeft, headOn).x, 0);
  EXPECT_GT(jet(kRight, headOn).x, 0);
  EXPECT_THAT(jet(kRight, slant), IsNear(slant));
}

TEST_F(PropCrashTest, AFireballUnderWayGoesWithItsPhase) {
  auto* phase = Start<HalloweenCrushPhase>(ModelSetType::Halloween);
  phase->strikeCounts = 1;
  bool hasBurst = false;
  // The subscription belongs to a node outside the phase, so it does not end along with the
  // phase's own nodes.
  phase->OnDestruct.Subscribe(CreateNode("Watcher"), [&] { hasBurst = true; });
  TapAt(stage::kEggCenter);
  // The last strike has sent the fireball off, but at 0.15 seconds it has not landed yet.
  RunFor(0.15f);
  phase->Clear();
  RunFor(3);
  EXPECT_FALSE(hasBurst);
  EXPECT_EQ(completions, 0);
}

TEST_F(PropCrashTest, EveryTapOpensOnePetalAndNoneIsOpenedTwice) {
  auto* phase = Start<PhysalisCrashPhase>(ModelSetType::Plants);
  PhysalisPetalsController& husk = *phase->petals;
  // A copy, because petals leave the husk's own list as they open.
  const auto all = husk.petals;
  TapAt(stage::kEggCenter + 0.3f * kRight);
  EXPECT_THAT(husk.petals, testing::Not(testing::Contains(all[1])));

  // The fourth starts the turn, and the fifth is opened before the turn has ended.
  for (int i = 0; i < 4; ++i) Tap(kBeside);
  RunFor(1.2f);
  EXPECT_NEAR(Angle(husk.node()->localRotation(), Euler(husk.secondAngle)), 0, 0.5f);
  EXPECT_FALSE(husk.petalsColliders[0]->enabled());
  EXPECT_TRUE(husk.petalsColliders[1]->enabled());
  // Neither a petal that is open already nor a node that is no petal at all may change the count.
  husk.OpenPetal(all[4], kZero);
  husk.OpenPetal(phase->finale.capsule, kZero);
  EXPECT_EQ(husk.count, 1);

  // With the first tap and the four after it, these three make eight, which completes the husk.
  for (int i = 0; i < 3; ++i) Tap(kBeside);
  RunFor(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(PropCrashTest, BalloonsCarryOffTheDessertAndGoWithTheLevel) {
  auto* phase = Start<PrizeCrashPhase>(ModelSetType::Birthday);
  // The balloons are looked up under the parent, since they fly on outside the phase's own node.
  Node* host = phase->node()->parent();
  DessertController& dessert = *phase->dessert;
  // The pieces are remembered by reference up front: they leave the dessert when they are taken,
  // and an empty reference later shows that one is destroyed.
  const std::vector<Ref<Node>> pieces(dessert.node()->children().begin(),
                                      dessert.node()->children().end());
  const auto takeOff = [&](size_t from, size_t until) {
    for (size_t i = from; i < until; ++i) TapAt(pieces[i]->position());
  };
  // Takes the pieces from index 3 on, leaving the three that can be had only after the dessert has
  // flipped.
  takeOff(3, pieces.size());
  ASSERT_EQ(dessert.dessertsCount, 3);
  const auto balloons = host->GetAllInChildren<PrizeBaloon>();
  // The materials repeat after three, so balloon 4 wears material 1.
  for (size_t i = 0; i < balloons.size(); ++i)
    EXPECT_EQ(balloons[i]->ballRenderer->sharedMaterial(), dessert.materials[i % 3]);
  takeOff(0, 3);  // Not before the flip.
  EXPECT_EQ(dessert.dessertsCount, 3);

  RunFor(2.5f);
  EXPECT_GT(OnScreen(pieces[3]->position()).y, kScreenSize.y);
  takeOff(0, 3);
  // The wick starts empty when the last piece is taken and has to be full by the time the phase
  // has completed.
  EXPECT_EQ(phase->wickController->FillAmount(), 0);
  RunFor(1.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(phase->wickController->FillAmount(), 1);

  const Ref<PrizeBaloon> balloon = balloons.at(0);
  Destroy(host);
  RunFrames(2);
  EXPECT_FALSE(balloon || pieces[0]);
}

TEST_F(PropCrashTest, TheDessertIgnoresAStrangerAndCompletesOnce) {
  auto* phase = Start<PrizeCrashPhase>(ModelSetType::Birthday);
  const int pieces = phase->dessert->dessertsCount;
  // A collider in front of the egg that is not part of the dessert. The mask is opened to all
  // layers below, so the tap really reaches it.
  Node* stranger = phase->node()->AddChild("Stranger", stage::kEggCenter + 2.f * kBack);
  stranger->Add<BoxCollider>();
  phase->hitMask = kAllLayers;
  TapAt(stranger->position());
  EXPECT_EQ(phase->dessert->dessertsCount, pieces);

  int raises = 0;
  // The host is detached and the raises are counted at the phase itself, so a host that passes on
  // just one could not hide a second.
  phase->OnComplete.Unsubscribe(phase->node()->parent()->Get<CrashPhase>());
  phase->OnComplete.Subscribe(phase, [&] { ++raises; });
  phase->dessert->onDessertOver();
  phase->dessert->onDessertOver();
  RunFor(1);
  EXPECT_EQ(raises, 1);
}

}  // namespace
}  // namespace eggshelf
