/*
 * Drives the assembled interface with simulated touches and checks what is shown, what can be
 * tapped and which events fire. Record notes the events by name in one list, so their order can be
 * compared as a whole. BuildInterface has to run before an element can be looked up, and RunFor or
 * RunFrames lets fades and sequences advance. Input lock, stash and saved player data are shared
 * with the screens, and several tests check that a screen gives them back properly.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/input/input_handler.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/controls/custom_button.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/settings/settings_screen.h"
#include "game/screens/settings/settings_switches.h"
#include "game/screens/settings/widget_rate_us.h"
#include "game/screens/widgets/level_progress_widget.h"
#include "kit/qk_manager.h"
#include "support/interface_test.h"

namespace eggshelf {
namespace {

using enum TypeScreen;
using testing::ElementsAre;

class ScreensTest : public InterfaceTest {
 protected:
  void Record(Event<>& event, std::string name) {
    // The name is captured by copy, since the event fires long after Record has returned.
    event.Subscribe(&listener, [=, this] { heard.push_back(name); });
  }
  void Record(InputHandler::InputDelegate& event, std::string name) {
    event.Subscribe(&listener, [=, this] { heard.push_back(name); });
  }

  Object listener;
  std::vector<std::string> heard;
};

TEST_F(ScreensTest, CompositionsCrossFadeAndKeepWhatTheyShare) {
  BuildInterface();
  GoTo(FOIL_PHASE_SCREEN);
  // Asked for directly and then given just 0.1 seconds, so that both screens are caught half
  // faded.
  UIScreens::Instance().GoToScreen(CRASH_PHASE_SCREEN);
  RunFor(0.1f);
  const auto fading = testing::AllOf(testing::Gt(0), testing::Lt(1));
  EXPECT_THAT(Element<FoilPhaseScreen>()->group->alpha, fading);
  EXPECT_THAT(Element<CrashPhaseScreen>()->group->alpha, fading);
  // The level row belongs to both compositions, so it must stay at full strength while the screens
  // around it change.
  EXPECT_EQ(Element<LevelProgressWidget>()->group->alpha, 1);

  // Back again in mid-fade: the hide that was under way must not finish.
  GoTo(FOIL_PHASE_SCREEN);
  EXPECT_TRUE(IsShown<FoilPhaseScreen>());
  EXPECT_THAT(Element<FoilPhaseScreen>()->infoPanel->localScale(), IsNear(kOne));
  EXPECT_FALSE(IsShown<CrashPhaseScreen>());

  GoTo(NONE);
  EXPECT_FALSE(IsShown<FoilPhaseScreen>() || IsShown<LevelProgressWidget>());
  // With disableUI set, going to the same screen brings no level row and leaves the info panel at
  // scale zero.
  GameStash::Get().disableUI = true;
  GoTo(FOIL_PHASE_SCREEN);
  EXPECT_FALSE(IsShown<LevelProgressWidget>());
  EXPECT_EQ(Element<FoilPhaseScreen>()->infoPanel->localScale(), kZero);
}

// The note is taken by value, so it lives in the coroutine's own frame and not in a temporary of
// the caller. The list is a pointer and must outlive the sequence.
Sequence Noting(std::vector<std::string>* notes, std::string note) {
  notes->push_back(note);
  co_await UIScreens::WaitSquension();
}

TEST_F(ScreensTest, TheSequenceRunnerHoldsEachStepUntilReleased) {
  BuildInterface();
  std::vector<Sequence> steps;
  for (const char* note : {"one", "two", "three"}) steps.push_back(Noting(&heard, note));
  // Making a step doesn't run it. Three frames go no further than "one", since nothing has
  // released it; NextSquension lets "two" start, and ClearSquension drops "three" before its turn.
  UIScreens::Instance().GoToSquension(std::move(steps));
  RunFrames(3);
  UIScreens::Instance().NextSquension();
  RunFrames(3);
  UIScreens::Instance().ClearSquension();
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("one", "two"));
}

TEST_F(ScreensTest, TouchesThatNoButtonTakesReachTheGame) {
  BuildInterface();
  GoTo(LOCATION_LINK_SCREEN);
  LocationPhaseScreen* screen = Element<LocationPhaseScreen>();
  Record(screen->OnNextButtonClick, "next");
  Record(InputHandler::OnTouchDown, "down");
  Record(InputHandler::OnTouchDrag, "drag");
  Record(InputHandler::OnTouchUp, "up");
  const Vec2 button = RectTransform::Of(screen->nextButton->node())->ScreenCenter();

  // The button isn't shown yet, so this tap falls through to the game as down and up. Once shown,
  // the button takes the tap and only "next" is heard.
  Tap(button);
  screen->ShowButton();
  RunFor(0.4f);
  Tap(button);
  // A press that begins in open space belongs to the game to its end, even when it is let go over
  // the button.
  Drag(kOpenSpace, button, 1);
  screen->HideButton();
  // Right after HideButton the tap yields neither "next" nor a touch: the list ends with the
  // drag's "up".
  Tap(button);
  EXPECT_THAT(heard, ElementsAre("down", "up", "next", "down", "drag", "up"));
}

TEST_F(ScreensTest, LiftingEitherFingerClearsTheLastTouchWhileTheOtherStays) {
  BuildInterface();
  pointers().Press(kOpenSpace, 1);
  pointers().Press({100, 900}, 2);
  RunFrames();
  ASSERT_TRUE(InputHandler::data());
  // Two fingers are down, and the data describes the one that came last.
  EXPECT_EQ(InputHandler::data()->pointerId, 2);

  Record(InputHandler::OnTouchStay, "stay");
  pointers().Release(1);
  RunFrames(2);
  // Lifting finger 1 clears the data although it described finger 2. That finger still reports a
  // stay in each of the two frames.
  EXPECT_FALSE(InputHandler::data());
  EXPECT_THAT(heard, ElementsAre("stay", "stay"));
}

TEST_F(ScreensTest, TheTeamButtonComesWithTheFifthToyAndItsHandBlocksAllElse) {
  BuildInterface();
  ChoicePhaseScreen* screen = Element<ChoicePhaseScreen>();
  for (const int toys : {4, 5}) {
    PlayerData::Instance().items.Value.resize(toys);
    // Leaving and coming back shows the screen afresh, so it meets the new number of toys.
    GoTo(NONE);
    GoTo(CHOICE_PHASE_SCREEN);
    EXPECT_EQ(CanTap(screen->teamButton), toys == 5);
  }
  const Button* settings = Element<SettingsScreen>()->settingsButton;

  screen->LaunchHandTeamCombineTutorial();
  RunFor(0.4f);
  EXPECT_TRUE(CanTap(screen->teamButton));
  // While the hand points at the team button, the other buttons and the choice of eggs are
  // blocked.
  EXPECT_FALSE(CanTap(screen->wheelButton) || CanTap(settings));
  EXPECT_TRUE(ItemChooserLock::Get().IsDisabled);

  // Only a faded hide lets go of the hand.
  screen->Hide(true);
  EXPECT_TRUE(ItemChooserLock::Get().IsDisabled);
  screen->Show(true);
  // This hide fades, unlike the one above, so the wheel, the settings and the eggs are free when
  // the screen returns.
  GoTo(NONE);
  GoTo(CHOICE_PHASE_SCREEN);
  EXPECT_TRUE(CanTap(screen->wheelButton) && CanTap(settings));
  EXPECT_FALSE(ItemChooserLock::Get().IsDisabled);
}

TEST_F(ScreensTest, SwitchesSaveTheirValuesWhileThePanelHoldsTheEggs) {
  BuildInterface();
  GoTo(CHOICE_PHASE_SCREEN);
  SettingsScreen* screen = Element<SettingsScreen>();
  Tap(screen->settingsButton);
  RunFor(0.4f);
  EXPECT_TRUE(ItemChooserLock::Get().IsDisabled);

  const auto switches = screen->node()->GetAllInChildren<SettingsSwitch>();
  ASSERT_EQ(switches.size(), 3u);
  for (SettingsSwitch* toggle : switches) {
    Tap(toggle);
    RunFor(0.3f);
    // The off image has to be the opposite of the switch's state once its short animation is over.
    EXPECT_NE(toggle->ImageOff->IsActiveAndEnabled(), toggle->IsEnabled());
  }
  // Read through a new StoredValue, so this sees the saved text and not the settings in memory.
  // One tap has turned each switch round: music and sound off, vibration on.
  const saved::Settings stored = StoredValue<saved::Settings>("settings", saved::Settings{}).Value;
  EXPECT_FALSE(stored.isMusicEnable || stored.isSoundEnable);
  EXPECT_TRUE(stored.isVibrationEnable);

  // The panel is still open here. Leaving the screen must release the eggs as well, and the
  // settings button has to work on return.
  GoTo(NONE);
  EXPECT_FALSE(ItemChooserLock::Get().IsDisabled);
  GoTo(CHOICE_PHASE_SCREEN);
  EXPECT_TRUE(CanTap(screen->settingsButton));
}

TEST_F(ScreensTest, TheConsentSwitchShowsThatConsentIsRevoked) {
  QuorKitConfig config;
  config.gdprApplicable = true;
  // Set up before the interface is built, so that the consent switch finds a player to whom
  // consent applies.
  QuorKit::init(config);
  BuildInterface();
  GoTo(CHOICE_PHASE_SCREEN);
  Element<SettingsScreen>()->ShowSettings();
  RunFor(0.4f);
  GdprButton* consent = Scene::Current().Find<GdprButton>();
  ASSERT_TRUE(consent);
  EXPECT_FALSE(consent->ImageOff->IsActiveAndEnabled());
  Tap(consent);
  RunFor(0.3f);
  EXPECT_FALSE(QuorKit::GetGdprStatus());
  EXPECT_TRUE(consent->ImageOff->IsActiveAndEnabled());
}

TEST_F(ScreensTest, RatingClosesTheWidgetOnceEachTimeThatItIsShown) {
  BuildInterface();
  WidgetRateUs* widget = Element<WidgetRateUs>();
  Record(widget->OnCloseWidget, "closed");
  // The second round would show a subscription left over from the first: "closed" would then be
  // heard more than twice.
  for (int showing = 0; showing < 2; ++showing) {
    widget->Show(false);
    RunFor(2);
    // Without a chosen star the rating can't be sent, but the widget can be closed.
    EXPECT_FALSE(CanTap(widget->activeButton));
    EXPECT_TRUE(CanTap(widget->closeButton));
    Tap(widget->stars[2]);
    // Going from the third star down to the first must also clear the second.
    Tap(widget->stars[0]);
    EXPECT_FALSE(widget->stars[1]->node()->children()[0]->IsActiveSelf());
    RunFor(0.3f);
    Tap(widget->activeButton);
    // The button locks itself on the first tap, so a second one can't close the widget again
    // during its exit.
    EXPECT_FALSE(widget->activeButton->IsClickable);
    RunFor(2.5f);
    EXPECT_FALSE(IsShown<WidgetRateUs>());
  }
  EXPECT_THAT(heard, ElementsAre("closed", "closed"));
}

}  // namespace
}  // namespace eggshelf
