/*
 * Builds the loading screen on a canvas of its own: backdrop, shine, breathing emblem, the name of
 * the game and a bar. The bar is handed to GameInit, which sits on the root above that canvas.
 */
#include "content/ui/screens/loading_screen.h"

#include "content/ui/kit.h"
#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/flow/game_init.h"

namespace eggshelf {
namespace {

// The simulated ad uses the same order, so the order alone does not rank the two.
constexpr int kOverTheInterface = 100;

void BuildLoadingScreen(Node* root) {
  Node* canvas = Canvas::AddToScreen(root, kOverTheInterface)->node();

  Image* backdrop = RectTransform::AddCover(canvas, "Backdrop")->node()->Add<Image>();
  backdrop->sprite = Asset<Sprite>("art/loading#backdrop");
  // The backdrop covers the canvas and catches touches, which keeps them from what lies beneath.
  backdrop->raycastTarget = true;
  ui::AddShine(canvas, ui::Square(1500, {0, 220}), WithAlpha(kWhite, 0.7f));

  Node* emblem = ui::AddBox(canvas, "Emblem", {anchor::kCenter, {0, 260}, {900, 780}});
  emblem->Add<Image>()->sprite = Asset<Sprite>("art/loading#emblem");
  ui::Breathe(emblem, 0.02f);
  ui::AddLabel(canvas, Application::kName, {anchor::kCenter, {0, -260}, {960, 260}}, 200);

  root->Add<GameInit>()->loadingBar = ui::AddBar(canvas, {anchor::kBottom, {0, 330}, {720, 84}});
}

}  // namespace

Template LoadingScreenTemplate() { return {"Loading", BuildLoadingScreen}; }

}  // namespace eggshelf
