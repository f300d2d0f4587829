/*
 * Builds three small elements that stay at the screen's edges: the level label with its progress
 * row, the dust wallet, and the buttons for developers. Each function creates the screen
 * component, hands it the parts it works with and returns the root node.
 */
#include "content/effects/effects.h"
#include "content/ui/progress_row.h"
#include "content/ui/screens/screens.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "game/screens/controls/action_buttons.h"
#include "game/screens/widgets/dust_wallet_widget.h"
#include "game/screens/widgets/level_counter_display.h"
#include "game/screens/widgets/level_progress_widget.h"

namespace eggshelf {

Node* AddLevelProgressWidget(Node* canvas) {
  auto* widget = ui::AddScreen<LevelProgressWidget>(canvas, "Level progress");
  Node* root = widget->node();
  // The label starts empty, and `LevelCounterDisplay` sits on the label's own node.
  ui::AddLabel(root, "", {anchor::kTop, {0, -68}, {440, 80}}, 66)
      ->node()
      ->Add<LevelCounterDisplay>();
  widget->progressWidget =
      ui::AddProgressRow(root, {anchor::kTop, {0, -170}, {680, 100}}, "gift", 88);
  return root;
}

Node* AddDustWalletWidget(Node* canvas) {
  auto* wallet = ui::AddScreen<DustWalletWidget>(canvas, "Wallet");
  wallet->node()->Add<Foreground>();
  Node* plate = ui::AddPlate(wallet->node(), {anchor::kTopRight, {-128, -64}, {210, 72}});
  wallet->amountText = ui::AddLabel(plate, "0", {anchor::kCenter, {20, 3}, {132, 62}}, 54);
  Node* coin = ui::AddIcon(plate, "coin", {anchor::kLeft, {0, 0}, {96, 96}})->node();
  ui::AddShake(coin);
  // The coin, not the plate, stands for the wallet's position, and the burst below hangs on it
  // too.
  wallet->walletTransform = coin;
  wallet->distinctFx = ui::AddInterfaceEffect(coin, effects::StarBurst(), 70);
  return wallet->node();
}

Node* AddDeveloperButtons(Node* canvas) {
  Node* root = ui::AddScreen<TemplateScreen>(canvas, "Developer buttons")->node();
  // Outside a development run the caller still gets a valid node, just without buttons.
  if (!Service<Application>().isDevelopmentRun) return root;
  const auto addButton = [&](const std::string& icon, float y) {
    return ui::AddRoundButton(root, Hue::Grey, {anchor::kTopRight, {-80, y}, {130, 130}}, icon)
        ->node();
  };
  // The buttons are 130 high and 140 apart, which leaves a gap of 10.
  addButton("skip", -370)->Add<SkipPhaseButton>();
  addButton("restart", -510)->Add<RestartButton>();
  return root;
}

}  // namespace eggshelf
