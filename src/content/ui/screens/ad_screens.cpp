#include "content/ui/kit.h"
#include "content/ui/screens/screens.h"
#include "engine/ui/canvas.h"
#include "game/ads/ads_screen.h"
#include "game/ads/popup_message.h"

namespace eggshelf {
namespace {

constexpr int kSimulatedAdOrder = 100;

}  // namespace

Node* AddPopupMessage(Node* canvas) {
  auto* popup = ui::AddScreen<PopupMessage>(canvas, "No connection");
  popup->node()->Add<Foreground>();
  // Touches pass through the message to whatever lies behind it.
  popup->group->blocksRaycasts = false;
  Node* panel = ui::AddPanel(popup->node(), {.size = {900, 280}});
  Node* sign = ui::AddImage(panel, "round_red", {anchor::kLeft, {150, 10}, {170, 170}})->node();
  ui::AddIcon(sign, "offline", ui::Square(104, {0, 8}));
  const Place room{anchor::kCenter, {100, 14}, {580, 180}};
  ui::AddLabel(panel, "@no_internet_connection_message", room, 66, ui::kInk)->outlineWidth = 0;
  return popup->node();
}

void AddAdsScreen(Node* parent) {
  CanvasGroup* group =
      ui::AddGroup(Canvas::AddToScreen(parent, kSimulatedAdOrder)->node(), "Simulated ad");
  Node* root = group->node();
  AdsScreen* screen = root->Add<AdsScreen>();
  screen->group = group;
  ui::AddDim(root, ui::kInk);
  // The shine and the gift hang from this box, but the title and the close button from the root,
  // so hiding the box leaves those two in place.
  screen->process = ui::AddBox(root, "Playing", {});
  ui::AddShine(screen->process, ui::Square(900));
  ui::AddIcon(screen->process, "gift", ui::Square(360));
  screen->title = ui::AddLabel(root, "", ui::kTitlePlace);
  screen->close = ui::AddRoundButton(root, Hue::Red, ui::kCornerButtonPlace, "close");
}

}  // namespace eggshelf
