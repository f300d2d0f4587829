/*
 * Shows the egg choice and can point a hand at the team or wheel button. To do so it reorders
 * siblings: the button rises above the dark backdrop, the screen above its neighbours, and the
 * reset puts both back. The remembered places are what the reset relies on, and a filled one also
 * tells Hidden which hand is still out.
 */
#include "game/screens/phases/choice_phase_screen.h"

#include "engine/ui/button.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/player_data.h"
#include "game/screens/ui_screens.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr size_t kToysForAFight = 5;

}  // namespace

void ChoicePhaseScreen::Created() {
  // Read once, before a tutorial can move the screen to the end; each reset returns it here.
  startSiblingIndex_ = node()->SiblingIndex();
  acceptButton->OnClick.Subscribe(this, [this] {
    PlayContinueFeedback();
    OnAcceptButtonClick();
  });
  teamButton->OnClick.Subscribe(this, [this] {
    PlayContinueFeedback();
    OnTeamButtonClick();
  });
}

bool ChoicePhaseScreen::AreFightsOpen() {
  return QuorKit::gameConfig().enableFight == 1 &&
         PlayerData::Instance().items.Value.size() >= kToysForAFight;
}

void ChoicePhaseScreen::Show(bool immediately) {
  teamButton->node()->SetActive(AreFightsOpen());
  teamButtonNewWarning->SetActive(PlayerData::Instance().fightWarningData.Value.isNeedToShow);
  group->interactable = true;
  PhaseScreen::Show(immediately);
  pop_.Hide(acceptButton, true);
  OnShow();
}

void ChoicePhaseScreen::Hide(bool immediately) {
  group->interactable = false;
  // Set before the base hides, because Hidden takes no argument and has to read it from here.
  isHidingAtOnce_ = immediately;
  PhaseScreen::Hide(immediately);
}

// Only a faded hide lets go of the hands.
void ChoicePhaseScreen::Hidden() {
  if (isHidingAtOnce_) return;
  if (teamButtonIndex_) ResetHandTeamCombineTutorial();
  if (wheelButtonIndex_) ResetHandFortuneWheelTutorial();
}

void ChoicePhaseScreen::OnWheelButtonClickHandler() {
  PlayContinueFeedback();
  UIScreens::Instance().GoToScreen(TypeScreen::EGGS_WHEEL_SCREEN);
}

void ChoicePhaseScreen::LaunchHandTeamCombineTutorial() {
  LaunchBlockTutorial(teamButton->node(), handTeamTutorial, teamButtonIndex_);
  // Only the matching reset lifts this lock, so each launch needs one.
  ItemChooserLock::Get().IsDisabled = true;
}

void ChoicePhaseScreen::ResetHandTeamCombineTutorial() {
  ResetBlockTutorial(teamButton->node(), handTeamTutorial, teamButtonIndex_);
  ItemChooserLock::Get().IsDisabled = false;
}

void ChoicePhaseScreen::LaunchHandFortuneWheelTutorial() {
  LaunchBlockTutorial(wheelButton->node(), handFortuneTutorial, wheelButtonIndex_);
}

void ChoicePhaseScreen::ResetHandFortuneWheelTutorial() {
  ResetBlockTutorial(wheelButton->node(), handFortuneTutorial, wheelButtonIndex_);
}

void ChoicePhaseScreen::LaunchBlockTutorial(Node* button, Node* hand, HomeIndex& home) {
  // A second launch without a reset finds the button already raised, and must not take that place
  // for its home.
  if (!home) home = button->SiblingIndex();
  // With the button at 2 and the hand at 6, the button goes to 5: directly below the hand, and
  // above the backdrop that comes before it.
  button->SetSiblingIndex(hand->SiblingIndex() - 1);
  hand->SetActive(true);
  node()->SetAsLastSibling();
  hideBackGroup->alpha = 0;
  backFade_.Show(hideBackGroup, false);
}

void ChoicePhaseScreen::ResetBlockTutorial(Node* button, Node* hand, HomeIndex& home) {
  if (home) button->SetSiblingIndex(*home);
  home.reset();
  hand->SetActive(false);
  node()->SetSiblingIndex(startSiblingIndex_);
  backFade_.Hide(hideBackGroup, true);
}

}  // namespace eggshelf
