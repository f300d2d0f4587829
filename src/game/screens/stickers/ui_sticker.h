#pragma once

#include <string>

#include "game/ads/ads_mediator.h"
#include "game/screens/stickers/ui_sticker_image.h"

namespace eggshelf {

class Animator;

/// One tile of the sticker tray. That of an epic sticker is locked behind a rewarded offer.
class UISticker : public Component {
 public:
  Ref<UIStickerImage> stickerImage;
  Ref<Animator> animator;  ///< Takes the float "offset" and the triggers "grip" and "ungrip".
  Ref<Node> rewardInfo;    ///< Marks an epic sticker.
  Ref<AdsMediator> adsMediator;

  void Initialize(const StickerInfo& stickerInfo);
  void ShowOffer();
  void Hide();
  void SetRaycastTargetAs(bool isTarget);

  const Ref<UIStickerImage>& UiStickerImage() const { return stickerImage; }
  const StickerInfo& stickerInfo() const { return stickerImage->stickerInfo(); }
  bool IsUsed() const { return isUsed_; }
  bool IsOpen() const { return stickerImage->isUseable; }
  void SetOpen(bool isOpen) { stickerImage->isUseable = isOpen; }

  /// Tells the publisher that the player has unlocked it, or has gone on without it.
  void ReportReward(bool isWon) const;

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void OnOfferResult(ResultMediator result);
  void OnUsedHandler();

  bool isUsed_ = false;
};

}  // namespace eggshelf
