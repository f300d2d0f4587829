/*
 * Builds the promotion box as a template: a rect named "Box" under the root, with a button, its
 * face and a square screen on that face. The video, the house picture and the in-play label all
 * sit on the screen, and `CrossPromo` is given pointers to them. `AddPromoBox` places the root and
 * instantiates the whole below the parent.
 */
#include "content/kit/promo_box.h"

#include "content/ui/kit.h"
#include "engine/net/video_player.h"
#include "engine/scene/template.h"
#include "game/ads/quor_promo_manager.h"
#include "kit/promo/cross_promo.h"
#include "kit/promo/promo_box_resizer.h"

namespace eggshelf {
namespace {

constexpr float kPictureSide = 390;

void BuildBox(Node* root) {
  CrossPromo* promo = root->Add<CrossPromo>();
  root->Add<QuorPromoManager>();
  promo->promoRect = RectTransform::AddCover(root, "Box");
  Node* box = promo->promoRect->node();
  box->Add<PromoBoxResizer>();
  promo->promoButton = box->Add<Button>();
  Node* face = ui::AddImage(box, "rounded", {.size = kPromoBoxSize})->node();
  promo->promoButton->face = face;

  // 474 - 28 = 446 a side, so 14 of the face is left as a rim all round.
  Node* screen = ui::AddImage(face, "rounded", ui::Square(kPromoBoxSize.x - 28), ui::kInk)->node();
  Image* video = ui::AddBox(screen, "Video", ui::Square(kPictureSide))->Add<Image>();
  promo->videoPlayer = video->node()->Add<VideoPlayer>();
  // The player has to be on the node by now, since the image takes its sprite from it.
  video->sprite = promo->videoPlayer->sprite();
  video->preserveAspect = true;

  Node* house =
      ui::AddImage(screen, "rounded", ui::Square(kPromoBoxSize.x - 28), Rgb(0x2fa8ee))->node();
  ui::AddShine(house, ui::Square(kPictureSide));
  ui::Breathe(ui::AddIcon(house, "egg", ui::Square(260, {0, 36}))->node());
  promo->inPlayImage = house;
  promo->inPlayText =
      ui::AddLabel(screen, "@kit_promo_in_play", {anchor::kBottom, {0, 66}, {400, 80}}, 54)->node();

  // Says what the box is, to those who can read.
  ui::AddLabel(face, "@kit_promo_mark", {anchor::kTopLeft, {66, -48}, {90, 50}}, 38);
}

}  // namespace

Node* AddPromoBox(Node* parent, Vec2 anchor, Vec2 position) {
  const Place place{anchor, position, kPromoBoxSize};
  // The builder refers to `place` and `position` in this stack frame, so the template must not be
  // kept for use after the call.
  return Instantiate({"Promotion",
                      [&](Node* root) {
                        RectTransform::Of(root)->SetPlace(place);
                        BuildBox(root);
                      }},
                     parent);
}

}  // namespace eggshelf
