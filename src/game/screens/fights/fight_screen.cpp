/*
 * Passes the clicks of the two buttons on as the screen's own events, and switches both buttons on
 * or off together.
 */
#include "game/screens/fights/fight_screen.h"

#include "engine/ui/button.h"

namespace eggshelf {

void FightButtonsScreen::Created() {
  closeButton->OnClick.Subscribe(this, [this] { OnCloseButtonClick(); });
  fightButton->OnClick.Subscribe(this, [this] { OnFightButtonClick(); });
}

void FightScreen::OfferButtons(bool areOffered) {
  closeButton->node()->SetActive(areOffered);
  fightButton->node()->SetActive(areOffered);
}

}  // namespace eggshelf
