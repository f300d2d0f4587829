/*
 * Offers two ways out of the screen, both running one action: the feedback, then
 * `OnOkButtonClick`.
 */
#include "game/screens/fights/fight_lose_screen.h"

#include "engine/ui/button.h"
#include "game/save/player_data.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/controls/popping_button.h"

namespace eggshelf {

void FightLoseScreen::Created() {
  const Action confirm = [this] {
    PlayContinueFeedback();
    OnOkButtonClick();
  };
  okButton->OnClick.Subscribe(this, confirm);
  pointerDetecter->OnPointerDownAction.Subscribe(this, confirm);
}

void FightLoseScreen::Show(bool) {
  FadingScreen::Show(true);
  // Read anew at each show and not changed here: true activates the button, false the tap area and
  // its hint.
  const bool isFirst = PlayerData::Instance().isFirstFightLose.Value;
  okButton->node()->SetActive(isFirst);
  tapToContinueInfo->SetActive(!isFirst);
  pointerDetecter->node()->SetActive(!isFirst);
}

}  // namespace eggshelf
