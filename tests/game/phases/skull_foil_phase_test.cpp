/*
 * Checks washing a skull by touch, then the component that records the washing as vertex colours.
 * The phase tests press, scrub or tap, and compare the washed share of vertices with the phase's
 * completion threshold. The component tests call the painting directly on tiny meshes, where the
 * expected colour of each vertex can be worked out by hand.
 */
#include "game/phases/foil/skull_foil_phase.h"

#include "content/stage/stage.h"
#include "engine/core/random_source.h"
#include "engine/render/deformed_renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/color_object.h"
#include "game/feedback/vibration_initiator.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

constexpr Vec2 kMiddle = kScreenSize / 2.f;

class SkullFoilTest : public FoilTest {
 protected:
  // Sums painted and total vertices over the colour objects, so larger meshes weigh more. The
  // result runs from 0 to 1, like completePercent, and the float sums avoid integer division.
  float Washed() const {
    float washed = 0, all = 0;
    for (const Ref<ColorObject>& object : phase->colorObjects) {
      washed += object->ColoredBoolsCount();
      all += object->BoolsCount();
    }
    return washed / all;
  }

  // Member initialisers run in declaration order, so the egg is stashed before the phase starts.
  // Keep this field above the phase.
  Node* chosenEgg = StashEgg();
  Ref<SkullFoilPhase> phase = Play<SkullFoilPhase>(ModelSetType::Ghosts);
};

TEST_F(SkullFoilTest, OnlyAFingerWashesAndOnlyOnceTheSkullHasArrived) {
  Drag(kMiddle, kMiddle + Vec2(50, 50));
  RunFor(2);
  EXPECT_EQ(Washed(), 0);

  pointers().Press(kMiddle);
  RunFor(0.3f);
  EXPECT_TRUE(IsPulsing());
  EXPECT_GT(Washed(), 0);
  // Cleared with the finger still down: the vibration has to stop without a release.
  phase->Clear();
  RunFrames();
  EXPECT_FALSE(IsPulsing());
}

TEST_F(SkullFoilTest, ScrubbingOpensItAndLeavesTheEggWhereTheNextStepHasIt) {
  RunFor(1.3f);
  pointers().Press(kMiddle);
  float seconds = 0;
  // The share must stay below the threshold for as long as the phase is unfinished. The 20 second
  // cap ends the loop if washing stalls.
  for (; !phase->isCompelted() && seconds < 20; seconds += frameTime) {
    EXPECT_LT(Washed(), phase->completePercent);
    // Sweeps 420 pixels either side of the middle, one full stroke in about 1.26 seconds (2 pi /
    // 5).
    pointers().Move(kMiddle + Vec2(0, 420 * std::sin(5 * seconds)));
    RunFrames();
  }
  EXPECT_THAT(seconds, testing::AllOf(testing::Gt(3), testing::Lt(9)));
  EXPECT_FALSE(IsPulsing());

  RunFor(2.8f);
  EXPECT_EQ(completions, 0);
  // Scrubbing stopped at the threshold, yet each vertex is fully painted by now, so the phase has
  // filled in the remainder.
  for (Color mask : phase->colorObjects[0]->node()->Get<MeshRenderer>()->sharedMesh->colors)
    ASSERT_EQ(mask.r, 1);
  const Node* egg = phase->egg.chocolateEgg()->node();
  EXPECT_THAT(egg->position(), IsNear(stage::kEggCenter));
  EXPECT_THAT(egg->scale(), IsNear(kOne));
  EXPECT_LT(Angle(egg->rotation(), kNoRotation), 0.1f);
  RunFor(0.2f);
  EXPECT_EQ(completions, 1);
}

TEST_F(SkullFoilTest, AChildWhoOnlyTapsGetsItClean) {
  RunFor(1.3f);
  RandomSource whim;
  int taps = 0;
  for (; !phase->isCompelted() && taps < 200; ++taps) {
    // Random points inside an ellipse 290 pixels wide and 390 high on each side of the middle.
    pointers().Press(kMiddle + whim.InsideUnitCircle() * Vec2(290, 390));
    RunFor(0.1f);
    pointers().Release();
    RunFor(0.25f);
  }
  EXPECT_LE(taps, 35);
}

using ColorObjectTest = WorldTest;

TEST_F(ColorObjectTest, PaintsItsOwnCopyWithinALocalRadiusAndKeepsItsCountWhenDisabled) {
  auto shared = std::make_shared<Mesh>();
  shared->positions = {kZero, 0.09f * kRight, 0.2f * kRight};
  MeshRenderer* renderer = AddMesh(CreateNode("Tile"), shared, nullptr);
  // With a scale of 10 the second vertex lies 0.9 away in world space but 0.09 in local space. It
  // is painted, which shows that the radius is local.
  renderer->node()->SetLocalScale(10);
  auto* object = renderer->node()->Add<ColorObject>();
  // Painting the same spot twice must count its two vertices once, giving 2 and not 4.
  for (int i = 0; i < 2; ++i) object->CheckForColoring(kZero);

  const Color mask{1, 0, 0, 1};
  EXPECT_THAT(renderer->sharedMesh->colors, testing::ElementsAre(mask, mask, kClear));
  EXPECT_TRUE(shared->colors.empty());
  // Disabling wipes the visible mask but keeps the progress.
  object->SetEnabled(false);
  EXPECT_THAT(renderer->sharedMesh->colors, testing::Each(kClear));
  EXPECT_EQ(object->ColoredBoolsCount(), 2);
}

TEST_F(ColorObjectTest, ABentMeshIsPaintedByItsShapeAtRest) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {kZero, kRight};
  auto* renderer = CreateNode("Sheet")->Add<DeformedRenderer>();
  renderer->sharedMesh = mesh;
  // The bend draws the second vertex at the origin and moves the first away. Painting at the
  // origin still colours the first, because rest positions decide.
  renderer->deform = [](const Mesh& rest, size_t i, float) { return rest.positions[i] + kLeft; };
  auto* object = renderer->node()->Add<ColorObject>();
  EXPECT_THAT(renderer->Deformed().colors, testing::Each(kClear));
  object->CheckForColoring(kZero);
  EXPECT_THAT(renderer->Deformed().colors, testing::ElementsAre(Color{1, 0, 0, 1}, kClear));
}

}  // namespace
}  // namespace eggshelf
