/*
 * Keeps the money label and decides when the wallet may fade in or out. Show and Reveal both
 * refresh the amount before the fade and differ in the condition they ask for. Once the wallet is
 * up, the label changes only through UpdateAmount, so code that changes the money has to call it.
 */
#include "game/screens/widgets/dust_wallet_widget.h"

#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/ui/text.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {

void DustWalletWidget::Show(bool immediately) {
  const PlayerData& player = PlayerData::Instance();
  // Returning here does not tell the caller anything: UIScreens still records the wallet as shown,
  // and that record is what Reveal looks for.
  if (GameStash::Get().disableUI || !player.wasFirstWinFight.Value) return;
  UpdateAmount(player.money.Value);
  FadingScreen::Show(immediately);
}

void DustWalletWidget::Reveal() {
  const UIScreens::Elements& shown = UIScreens::Instance().ShownElements();
  const bool isHeld = std::ranges::count(shown, this, &Ref<IScreenElement>::get) > 0;
  if (GameStash::Get().disableUI || !isHeld) return;
  UpdateAmount(PlayerData::Instance().money.Value);
  FadingScreen::Show(false);
}

void DustWalletWidget::Hide(bool immediately) {
  if (!GameStash::Get().disableUI) FadingScreen::Hide(immediately);
}

void DustWalletWidget::UpdateAmount(int newAmount) { amountText->text = std::to_string(newAmount); }

void DustWalletWidget::PlayDistinctFx() { distinctFx->Play(); }

void DustWalletWidget::NotEnoughShake() {
  // A hidden wallet would keep the trigger and shake when it first appears.
  if (IsActiveAndEnabled()) walletTransform->Get<Animator>()->SetTrigger("shake");
}

}  // namespace eggshelf
