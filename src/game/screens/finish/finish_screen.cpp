/*
 * Brings up the promo only once the screen stands in full, through Shown after a fade or directly
 * from Show without one. Each tap takes the promo down again before listeners hear of it.
 */
#include "game/screens/finish/finish_screen.h"

#include "game/ads/quor_promo_manager.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/controls/popping_button.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void FinishScreen::Created() {
  pointerDetecter->OnPointerDownAction.Subscribe(this, [this] {
    QuorPromoManager::Hide();
    PlayContinueFeedback();
    OnOkButtonClick();
  });
}

void FinishScreen::Show(bool immediately) {
  starImage->node()->SetActive(QuorKit::gameConfig().enableFight == 1);
  FadingScreen::Show(immediately);
  // A show without the fade has no end of its own.
  if (immediately) QuorPromoManager::Show();
}

void FinishScreen::Shown() { QuorPromoManager::Show(); }

}  // namespace eggshelf
