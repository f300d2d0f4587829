/*
 * Sets up the spawner of flying coins, with the same flight for both currencies, and ties sounds
 * to its events. One sound marks the start of a flight; each arrival chinks and makes the wallet
 * jump.
 */
#include "content/feedback/sound_library.h"
#include "content/ui/kit.h"
#include "content/ui/screens/screens.h"
#include "game/coins/curency_spawner.h"
#include "game/feedback/sound_data.h"
#include "game/screens/ui_screens.h"
#include "game/screens/widgets/dust_wallet_widget.h"

namespace eggshelf {
namespace {

void BuildCoin(Node* root) {
  RectTransform::Of(root);
  // The picture is a child of the root, so it can be moved or scaled apart from it.
  root->Add<ItemCollect>()->Body = ui::AddIcon(root, "coin", ui::Square(104))->node();
}

void ChinkInWallet() {
  SoundNamed("coin")->Play();
  // Looked up at each arrival, so the wallet need not exist yet when AddCoins runs.
  Node* wallet = UIScreens::Instance().GetElement<DustWalletWidget>()->WalletTransform();
  // Coins can land faster than the 0.2 s punch lasts. Ending the running one first brings the
  // wallet back to its resting scale, or the next punch would start from a swollen one.
  tween::CompleteAll(wallet);
  tween::PunchScale(wallet, Vec3(0.25f), 0.2f);
}

}  // namespace

Node* AddCoins(Node* canvas) {
  Node* root = RectTransform::AddCover(canvas, "Coins")->node();
  root->Add<Foreground>();
  auto* spawner = root->Add<CurencySpawner>();
  spawner->coinTemplate = {"Coin", BuildCoin};
  for (const CurrencyType type : {CurrencyType::Recycle, CurrencyType::FortuneWheel}) {
    // The curve starts slowly: at 0.4 of the time a coin has covered 0.05 of the way, and it
    // rushes through the rest.
    spawner->currencyPalletes.push_back({.currencyType = type,
                                         .spawnTargetRadius = 260,
                                         .delayBetweenMax = 0.05f,
                                         .moveToTargetCurve = {{0, 0}, {0.4f, 0.05f}, {1, 1}}});
  }
  // So that the first coins land as the wallet begins to count.
  spawner->_targetAchieveDuration = 0.7f;
  spawner->OnFlightStart.Subscribe(spawner, [] { SoundNamed("coin_shower")->Play(); });
  spawner->OnCoinArrived.Subscribe(spawner, ChinkInWallet);
  return root;
}

}  // namespace eggshelf
