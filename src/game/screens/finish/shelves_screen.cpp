/*
 * Gives the player's click its feedback, then tells listeners that the button was accepted.
 */
#include "game/screens/finish/shelves_screen.h"

#include "engine/ui/button.h"
#include "game/screens/controls/popping_button.h"

namespace eggshelf {

void ShelvesScreen::Created() {
  acceptButton->OnClick.Subscribe(this, [this] {
    PlayContinueFeedback();
    OnAcceptButtonClick();
  });
}

}  // namespace eggshelf
