/*
 * Builds the buttons of rewarded offers and the badge that marks an advertisement. An offer's
 * buttons start inactive and are handed to its `AdsMediator`.
 */
#include "content/ui/offers.h"

namespace eggshelf::ui {

AdsMediator* AddOffer(Node* parent, const Place& place, const std::string& text,
                      NoThanks noThanks) {
  Node* node = AddBox(parent, "Offer", place);
  AdsMediator* offer = node->Add<AdsMediator>();
  offer->takeOffer = AddButton(node, Hue::Yellow, {.size = place.size}, text, "video");
  offer->takeOffer->node()->SetActive(false);
  Node* face = offer->takeOffer->face;
  // Relies on `AddIcon` naming the node "icon_" and the icon's name.
  offer->available = face->Find("icon_video");
  const RectTransform* sign = RectTransform::Of(offer->available);
  // The spinner copies the sign's size and position, so that one can stand in for the other.
  offer->progress =
      AddImage(face, "spinner", Square(sign->size().x, sign->anchoredPosition()))->node();
  Breathe(offer->available, 0.12f);

  if (noThanks == NoThanks::Offered) {
    // Spans from 22.5 to 157.5 pixels below the offer's button.
    offer->noThanks =
        AddButton(node, Hue::Grey, {anchor::kBottom, {0, -90}, {460, 135}}, "@no_thanks", "close");
    offer->noThanks->node()->SetActive(false);
  }
  return offer;
}

void AddAdBadge(Button* button, AdButtonSticker::AdButtonType type) {
  Node* badge =
      AddImage(button->face, "round_purple", {anchor::kTopRight, {-26, -20}, {92, 92}})->node();
  AddIcon(badge, "video", Square(54, {0, 4}));
  badge->Add<AdButtonSticker>([&](AdButtonSticker& sticker) {
    sticker.adButtonType = type;
    sticker.canvasGroup = badge->Add<CanvasGroup>();
  });
}

}  // namespace eggshelf::ui
