/*
 * Moves a sticker's picture between its slot and the finger. OnPointerDown lifts it, OnDrag places
 * it, and ReturnToDefault glides it home on release or when it is brought back over the tray. One
 * tween, motion_, serves both the lift and the glide home, so each stops the other. A used picture
 * no longer answers presses or drags.
 */
#include "game/screens/stickers/ui_sticker_image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {
namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

void UIStickerImage::Initialize(const StickerInfo& stickerInfo) {
  stickerInfo_ = stickerInfo;
  const bool isEpic = stickerInfo.isFlipBook;
  // Cloned because ApplyFlipBook writes this sticker's values into the material, and they must not
  // reach other pictures.
  defaultMaterial_ = (isEpic ? defaultEpicSourceMaterial : defaultSourceMaterial)->Clone();
  pickMaterial_ = (isEpic ? pickEpicSourceMaterial : pickSourceMaterial)->Clone();
  // An aspect of 1.5 and a scale of 0.8 give (1.2, 0.8, 0.8).
  node()->SetLocalScale(Vec3(stickerInfo.AspectX(), 1, 1) * stickerInfo.uiSpriteScale);
  Wear(defaultMaterial_);
  image->sprite = AssetLoadUtility::GetPreloadedAsset(stickerInfo.sprite);
}

void UIStickerImage::Wear(MaterialPtr material) {
  image->material = std::move(material);
  // Each material holds its own parameters, so they are written again after a swap.
  UpdateFlipBookParametres();
}

void UIStickerImage::UpdateFlipBookParametres() { stickerInfo_.ApplyFlipBook(*image->material); }

RectTransform* UIStickerImage::RTransform() const { return image->rectTransform(); }

Vec2 UIStickerImage::ScreenPosition() const { return RTransform()->ScreenCenter(); }

void UIStickerImage::PlaceAt(Vec2 position) {
  node()->SetPosition(RTransform()->canvas()->ScreenToWorld(position) +
                      dragOffset * currentDragOffsetStep_);
}

void UIStickerImage::OnPointerDown(Vec2 position) {
  if (isUsed_) return;
  // Also drops the glide's last step, which would take away the Foreground while the picture is
  // held.
  motion_.Kill();
  PlaceAt(position);
  Wear(pickMaterial_);
  isHolding_ = true;
  // Or it would pass under the tiles that come after its own.
  if (!node()->Get<Foreground>()) node()->Add<Foreground>();
  OnUIStickerPick(this);
  OnTouchDown();
  motion_ = tween::Field(this, &currentDragOffsetStep_, 1.f, kGlideSeconds);
}

void UIStickerImage::OnDrag(Vec2 position) {
  if (isUsed_ || !isHolding_) return;
  PlaceAt(position);
  // Tests the picture's centre, not the finger. It must leave the area before coming back counts,
  // or a grip would end on its first drag inside the tray.
  if (!layoutRectT->ContainsScreenPoint(ScreenPosition())) {
    wasOutOfRect_ = true;
  } else if (wasOutOfRect_) {
    StickColor(true);
    ReturnToDefault();
  }
}

void UIStickerImage::OnPointerUp() {
  Wear(defaultMaterial_);
  ReturnToDefault();
  OnTouchUp();
}

void UIStickerImage::ReturnToDefault() {
  // Clearing isHolding_ makes OnDrag ignore the rest of the press, until the next OnPointerDown.
  wasOutOfRect_ = isHolding_ = false;
  currentDragOffsetStep_ = 0;
  motion_.Kill();
  motion_ = tween::AnchoredMove(RTransform(), {0, 0}, kGlideSeconds).OnComplete(this, [this] {
    Destroy(node()->Get<Foreground>());
  });
  OnReturnToLayout();
}

void UIStickerImage::SetAsUsed() {
  // Set before the event, so listeners already find IsUseable false.
  isUsed_ = true;
  OnUsed();
}

void UIStickerImage::StickColor(bool state) {
  if (isUsed_) return;
  // The alpha is kept, as Fade drives it separately.
  image->color = Color(Vec3(state ? kWhite : notStickColor), image->color.a);
}

void UIStickerImage::Fade(float alpha, float duration) {
  fade_.Kill();
  fade_ = tween::Fade(image, alpha, duration);
}

void UIStickerImage::CheckForStickerFade() {
  if (IsStickered) return;
  StickColor(true);
  Fade(1, kGlideSeconds);
}

}  // namespace eggshelf
