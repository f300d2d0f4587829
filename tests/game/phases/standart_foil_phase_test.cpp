/*
 * Checks peeling foil sheets off an egg by swiping, from the chosen egg's arrival to the end of
 * the step. Swipes are given in pixels per frame, and the sheets' animation times tell how far
 * each side is peeled. When one side is off, the stand turns the other to the front. The last test
 * covers a slider that edits the shared tuning values.
 */
#include "game/phases/foil/standart_foil_phase.h"

#include "content/stage/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/phases/foil/foil.h"
#include "game/phases/foil/smooth_slider.h"
#include "support/foil_test.h"

namespace eggshelf {
namespace {

class StandartFoilPhaseTest : public FoilTest {
 protected:
  void Start() { phase = Play<StandartFoilPhase>(ModelSetType::Heroes); }
  /// Downwards, unless `pixelsAFrame` is negative.
  void Swipe(float pixelsAFrame, int frames) {
    // Screen y grows upwards, so a downward swipe starts high: 40 pixels over 15 frames goes from
    // 1500 to 900.
    const Vec2 from{540, pixelsAFrame > 0 ? 1500 : 400};
    Drag(from, from - Vec2(0, pixelsAFrame * frames), frames);
  }
  // Takes the first sheet of a side's pair to stand for that side.
  Foil& Sheet(int side) { return *phase->foilPairs[side].foilPair[0]; }

  StandartFoilPhase* phase = nullptr;
};

TEST_F(StandartFoilPhaseTest, TheChosenEggStandsUpOnTheStandAndGivesWayToTheSheets) {
  Node* egg = StashEgg();
  Start();
  // The egg gives way to the sheets between 0.95 and 1.05 seconds, so this looks just before the
  // change.
  RunFor(0.95f);
  EXPECT_TRUE(egg->IsActiveInHierarchy());
  EXPECT_FALSE(Sheet(0).IsActiveAndEnabled());
  EXPECT_TRUE(phase->hint.isTutorialActive());

  RunFor(0.1f);
  EXPECT_FALSE(egg->IsActiveInHierarchy());
  EXPECT_TRUE(Sheet(0).IsActiveAndEnabled());
  EXPECT_THAT(egg->position(), IsNear(stage::kEggCenter));
  EXPECT_LT(Angle(egg->children()[0]->rotation(), Euler(-90, 0, 0)), 0.1f);
  EXPECT_THAT(messages, testing::Contains(testing::StartsWith("level started Heroes, ")));
}

TEST_F(StandartFoilPhaseTest, ASheetFollowsTheFingerAtALimitedPaceAndStaysWhereItIsLeft) {
  Start();
  Swipe(40, 15);
  RunFor(1);
  const float peeled = Sheet(0).currentAnimationTime();
  // The finger outruns the sheet, which advances by at most about 0.96 of animation time per
  // second.
  EXPECT_NEAR(peeled, 15 * frameTime * 0.96f, 0.03f);
  EXPECT_EQ(Sheet(1).currentAnimationTime(), 0);

  // Ten more frames than the way down, so the sheet must stop at 0 instead of going below it.
  Swipe(-40, 25);
  RunFor(1);
  EXPECT_NEAR(Sheet(0).currentAnimationTime(), 0, 0.001f);

  // With inertia switched on, the same swipe has to carry the sheet further than before.
  Service<FoilTuning>().InerciaDuration = 0.3f;
  Swipe(40, 15);
  RunFor(1);
  EXPECT_GT(Sheet(0).currentAnimationTime(), peeled + 0.05f);
}

TEST_F(StandartFoilPhaseTest, OneTouchPeelsOneSideAndAFlickTearsOffTheRest) {
  Start();
  // A single touch covering 1200 pixels. What is left of it after the first side comes off must
  // not start on the second.
  Swipe(12, 100);
  RunFor(0.5f);
  EXPECT_FALSE(Sheet(0).IsActiveAndEnabled());
  EXPECT_EQ(Sheet(1).currentAnimationTime(), 0);
  EXPECT_THAT(phase->eggSpot->forward(), IsNear(kBack));

  // Four fast frames are enough: the side comes off although the finger has already gone.
  Swipe(100, 4);
  EXPECT_TRUE(VibrationInitiator::Instance().IsPulsing());
  RunFor(1.6f);
  EXPECT_EQ(completions, 0);
  EXPECT_THAT(phase->eggSpot->forward(), IsNear(kForward));

  // A late flick is cut short by the end of the step, and must not leave the motor running.
  Swipe(100, 2);
  ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 0.3f));
  EXPECT_FALSE(VibrationInitiator::Instance().IsPulsing());
  EXPECT_FALSE(phase->eggSpot->IsActiveSelf());
  // Gives a second completion time to appear, and the phase time to switch itself off.
  RunFor(1.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(phase->node()->IsActiveSelf());
}

TEST_F(StandartFoilPhaseTest, ADeveloperSliderShowsAndChangesItsValue) {
  Node* node = CreateNode("Slider");
  auto* slider = node->Add<Slider>();
  auto* label = node->Add<Text>();
  node->Add<SmoothSlider>([&](SmoothSlider& tuner) {
    tuner.sliderType = SmoothSlider::SliderType::Limit;
    tuner.slider = slider;
    tuner.text = label;
  });
  EXPECT_EQ(label->text, "0.003");
  // Moving the slider updates both the label, with three decimals, and the tuning service.
  slider->SetValue(0.01f);
  EXPECT_EQ(label->text, "0.010");
  EXPECT_FLOAT_EQ(Service<FoilTuning>().deltaLimit, 0.01f);
}

}  // namespace
}  // namespace eggshelf
