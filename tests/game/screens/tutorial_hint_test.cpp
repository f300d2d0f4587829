/*
 * Checks when tutorial overlays appear, when they are called off and where their hands point. The
 * fixture ties one TutorialHint to the foil overlay, to its saved flag and to a condition that
 * ends the step. The hint decides about time, TutorialsScreen finds and shows the overlay, and the
 * saved flag separates the first showing from later ones.
 */
#include "game/screens/tutorials/tutorial_hint.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/save/player_data.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "support/interface_test.h"

namespace eggshelf {
namespace {

class TutorialHintTest : public InterfaceTest {
 protected:
  TutorialHintTest() {
    BuildInterface();
    hint.Setup<FoilTutorialScreen>(CreateNode("Phase")->Add<Component>(),
                                   &saved::Tutorial::foilEggShowed, [this] { return isFinished; });
  }
  // Time adds up over successive calls: 2.9 seconds and then 0.6 look at the overlay 3.5 seconds
  // after the request.
  bool IsShownAfter(float seconds) {
    RunFor(seconds);
    return IsShown<FoilTutorialScreen>();
  }

  TutorialHint hint;
  bool isFinished = false;
};

TEST_F(TutorialHintTest, ShowsAtOnceTheFirstTimeAndLaterOnlyAfterAPause) {
  hint.SelectTutorialOnStart();
  EXPECT_TRUE(IsShownAfter(0));
  // The first showing has saved its flag, which is why the next request has to wait.
  EXPECT_TRUE(StoredValue<saved::Tutorial>("tutorials", saved::Tutorial{}).Value.foilEggShowed);
  hint.HideTutorial();
  EXPECT_FALSE(IsShownAfter(0.4f));

  hint.SelectTutorialOnStart();
  EXPECT_FALSE(IsShownAfter(2.9f));
  EXPECT_TRUE(IsShownAfter(0.6f));
  EXPECT_TRUE(Element<FoilTutorialScreen>()->hand->IsActiveInHierarchy());
}

TEST_F(TutorialHintTest, ATouchOrTheEndOfTheStepCallsOffEveryDelayedShow) {
  hint.ShowDelayTutorial();
  hint.ShowDelayTutorial();
  // One hide has to cancel both pending shows; a leftover would turn up within the 4 seconds.
  hint.HideTutorial();
  EXPECT_FALSE(IsShownAfter(4));
  hint.ShowDelayTutorial();
  // The step ends after the request was made, so the condition must still count when the delay
  // runs out.
  isFinished = true;
  EXPECT_FALSE(IsShownAfter(4));
}

TEST_F(TutorialHintTest, AShowAtOnceEndsTheShowOnlyWhereTheOverlaySaysSo) {
  struct Counting : FadingScreen {
    void Shown() override { ++shows; }
    int shows = 0;
  };
  Node* panel = CreateNode("Panel");
  auto* element = panel->Add<Counting>();
  element->group = panel->Add<CanvasGroup>();
  element->Show(true);
  RunFor(0.5f);
  EXPECT_EQ(element->group->alpha, 1);
  // A show at once skips Shown, while a faded one calls it a single time at its end.
  EXPECT_EQ(element->shows, 0);
  element->Show(false);
  RunFor(0.5f);
  EXPECT_EQ(element->shows, 1);

  Element<TutorialsScreen>()->ShowTutorial<CapsuleTutorialScreen>(true);
  // The capsule overlay brings out its hand even when shown at once, so it can't be left to the
  // end of a fade.
  EXPECT_TRUE(Element<CapsuleTutorialScreen>()->hand->IsActiveInHierarchy());
}

TEST_F(TutorialHintTest, AnOverlayThatTheHostLacksIsAnError) {
  class Missing : public ITutorialScreen {};
  EXPECT_THROW(Element<TutorialsScreen>()->ShowTutorial<Missing>(false), Error);
  // Asking for an absent overlay gives null, while showing it throws. Together the two calls log
  // one error.
  EXPECT_FALSE(Element<TutorialsScreen>()->GetTutorialScreen<Missing>());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("No such a tutorial in tutorial list"));
}

TEST_F(TutorialHintTest, TheChoiceHandKeepsOffOtherScreens) {
  // Shown before any screen is chosen, so the hand has to follow the later changes of screen by
  // itself.
  Element<TutorialsScreen>()->ShowTutorial<ChoiceTutorialScreen>(false);
  for (const auto screen : {TypeScreen::CHOICE_PHASE_SCREEN, TypeScreen::NONE}) {
    GoTo(screen);
    EXPECT_EQ(Element<ChoiceTutorialScreen>()->hand->IsActiveInHierarchy(),
              screen == TypeScreen::CHOICE_PHASE_SCREEN);
  }
}

TEST_F(TutorialHintTest, TheFightHandRunsFromOneFighterToTheOtherAgainAndAgain) {
  Node* scene = CreateNode("Fight");
  Camera* camera = scene->AddChild("Camera")->Add<Camera>();
  camera->isMain = true;
  // The fighters stand at different depths, so the hand's path must be worked out from their
  // places on screen.
  const Node* fighters[] = {scene->AddChild("Ours", {-1, -2, 8}),
                            scene->AddChild("Theirs", {1, 2, 12})};
  auto* overlay = Element<TapDragFightTutorialScreen>();
  overlay->InitiliazePoints(fighters[0], fighters[1]);
  Element<TutorialsScreen>()->ShowTutorial<TapDragFightTutorialScreen>(true);
  // Coming back to fighter 0 proves that the movement repeats. Each leg has 2 seconds to get
  // within a pixel.
  for (const int fighter : {0, 1, 0}) {
    const Vec2 seen = camera->WorldToScreenPoint(fighters[fighter]->position());
    EXPECT_TRUE(
        RunUntil([&] { return glm::distance(overlay->Hand()->ScreenCenter(), seen) < 1; }, 2));
  }
}

}  // namespace
}  // namespace eggshelf
