/*
 * Turns presses on the cards and the button into the screen's two events. A press stores the card,
 * then tells the subscribers, and only then shows the marker, so a subscriber can place the marker
 * before it appears. The choice is forgotten once the screen has hidden.
 */
#include "game/phases/duplicate/duplicate_choice_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/controls/select_panel.h"

namespace eggshelf {
namespace {

constexpr float kBadgeFadeSeconds = 0.2f;

}  // namespace

void DuplicateChoiceScreen::Created() {
  okButton->OnClick.Subscribe(this, &DuplicateChoiceScreen::Confirm);
  // Ids count from 0 in the order of the children, so the second card gets 1, the id that
  // DuplicateSystem takes for the new toy.
  int id = 0;
  for (ChoicePanel* panel : node()->GetAllInChildren<ChoicePanel>()) {
    panel->Initialize(id++);
    panel->OnClick.Subscribe(this, &DuplicateChoiceScreen::Choose);
  }
}

void DuplicateChoiceScreen::Show(bool immediately) {
  FadingScreen::Show(immediately);
  newPanelGroup->alpha = 1;
  group->interactable = group->blocksRaycasts = true;
  recucleInfoRT->SetActive(false);
  selectPanel->SetAs(ChoicPanelState::Clear, true);
}

void DuplicateChoiceScreen::Hidden() {
  choosedPanel_ = nullptr;
  pop_.Hide(okButton, true);
  isSelectFirstAppear_ = true;
}

void DuplicateChoiceScreen::Choose(ChoicePanel* panel) {
  // The button pops up only for the first press, when the old value was null.
  if (!std::exchange(choosedPanel_, panel)) pop_.Show(okButton);
  OnPanelChoose(panel);
  selectPanel->SetAs(ChoicPanelState::Choose, false);
}

void DuplicateChoiceScreen::Confirm() {
  tween::Fade(newPanelGroup, 0, kBadgeFadeSeconds);
  pop_.Hide(okButton);
  PlayContinueFeedback();
  OnOkButtonClick();
}

void DuplicateChoiceScreen::UpdateSelectPanel(Vec3 position, bool immediate) {
  // The exchange stands on the left so that it runs even when immediate is true; otherwise the
  // flag would survive and make a later move jump.
  selectPanel->UpdatePosition(position, std::exchange(isSelectFirstAppear_, false) || immediate);
}

void DuplicateChoiceScreen::ShowRecycleInfo(Vec3 position, int moneyCount) {
  UpdateRecyclePosition(position);
  UpdateRecycleMoneyInfo(moneyCount);
  recucleInfoRT->SetActive(true);
  // A timer left from an earlier call would hide the new sum too soon.
  recycleInfoTimer_.Kill();
  recycleInfoTimer_ =
      tween::DelayedCall(this, recycleShowTime, [this] { recucleInfoRT->SetActive(false); });
}

void DuplicateChoiceScreen::UpdateRecycleMoneyInfo(int moneyCount) {
  recycledMoneyText->text = "+" + std::to_string(moneyCount);
}

}  // namespace eggshelf
