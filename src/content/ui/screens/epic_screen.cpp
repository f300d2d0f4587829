/*
 * Builds the screen that presents a whole set of toys, in three groups that can fade apart from
 * one another: the sky, the set's name and the offer. The ribbon and the confetti hang from the
 * root, outside those groups. Once the shelf is placed, its toys are switched to full detail.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/shelves/shelf_toy.h"
#include "content/ui/offers.h"
#include "content/ui/party.h"
#include "content/ui/screens/screens.h"
#include "engine/render/material.h"
#include "game/screens/finish/epic_toy_screen.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"

namespace eggshelf {
namespace {

void ShowCloseUp(Shelf* shelf) {
  const std::vector<ToyLook>& toys = ChosenSetLook().toys;
  // Toys and shelf items are matched by index, so the shelf needs at least as many items as the
  // set has toys, in the same order.
  for (size_t i = 0; i < toys.size(); ++i) ShowInFullDetail(*shelf->shelfItems.at(i), toys[i]);
}

}  // namespace

Node* AddEpicToyScreen(Node* canvas) {
  Node* root = RectTransform::AddCover(canvas, "Epic toy")->node();
  root->SetActive(false);
  auto* screen = root->Add<EpicToyScreen>();
  // The order matters: the lines below reach the groups by index, 0 for the sky, 1 for the set and
  // 2 for the offer.
  screen->group = {ui::AddGroup(root, "Sky"), ui::AddGroup(root, "Set"),
                   ui::AddGroup(root, "Offer")};

  Node* sky = screen->group[0]->node();
  ui::AddSky(sky, ui::kNightSky, {0, 120});
  screen->shineRT = ui::AddShine(sky, ui::Square(1250))->node();
  ui::AddBunting(sky);
  screen->setName =
      ui::AddNamePlate(screen->group[1]->node(), {anchor::kBottom, {0, 580}, {700, 120}});
  screen->adsMediator = ui::AddOffer(screen->group[2]->node(), ui::kOfferPlace, "@epic_keep");

  Text* title = ui::AddRibbon(root, Hue::Yellow, ui::kTitlePlace, "@epic_title");
  screen->topPanelImage = title->node()->parent()->Get<Image>();
  // The label's node rather than the ribbon's, which is its parent; the crown is put under it and
  // so comes and goes with the words.
  screen->topPanelInfo = title->node();
  ui::AddIcon(screen->topPanelInfo, "crown", {anchor::kTop, {0, 85}, {190, 190}});
  const Ref<ParticleSystem> confetti = ui::AddConfettiCannons(root);
  // Tied to the shine and not to the root, so the confetti waits until the shine is activated,
  // even if the screen is already up.
  ui::WhenShown(screen->shineRT, [confetti] { confetti->Play(); });

  screen->OnShelfPlaced.Subscribe(screen, ShowCloseUp);
  screen->setScale = 20;
  screen->setPlaneOffset = {0, -14, -45};
  screen->epicScreenData = {.standartMaterial = Material::Create("Silhouette", Rgb(0x4b2ca8)),
                            .epicMaterial = Material::Create("Silhouette", effects::kGold),
                            .epicModelScaleMultiplier = 1.45f};
  return root;
}

}  // namespace eggshelf
