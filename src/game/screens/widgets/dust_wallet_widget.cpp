#include "game/screens/widgets/dust_wallet_widget.h"

#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/ui/text.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"

namespace eggshelf {

void DustWalletWidget::Show(bool immediately) {
  const PlayerData& player = PlayerData::Instance();
  if (GameStash::Get().disableUI || !player.wasFirstWinFight.Value) return;
  UpdateAmount(player.money.Value);
  FadingScreen::Show(immediately);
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
