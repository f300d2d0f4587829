/*
 * Manages one tray tile: its lock, its offer and its end once the sticker is used. Initialize
 * locks an epic sticker unless ads are off, and an AdsDone result from the offer unlocks it. The
 * picture's touch and use events drive the animator and the bookkeeping. The open state is held in
 * the picture's isUseable, which the tray checks through IsUseable before a grip.
 */
#include "game/screens/stickers/ui_sticker.h"

#include "engine/core/log.h"
#include "engine/scene/random.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "game/collection/model_set.h"
#include "game/save/game_stash.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kBadgeShrinkSeconds = 0.3f;
// Indexed by the value of ResultMediator, so the order must match that enum.
constexpr const char* kResultNames[] = {"NoThanks", "AdsDone", "AdsAbort"};

}  // namespace

void UISticker::Created() { animator->SetFloat("offset", Random::Range(0.f, 1.f)); }

// Subscribed here and dropped in Disabled, so a tile that is enabled again does not answer twice.
void UISticker::Enabled() {
  stickerImage->OnTouchDown.Subscribe(this, [this] { animator->SetTrigger("grip"); });
  stickerImage->OnTouchUp.Subscribe(this, [this] { animator->SetTrigger("ungrip"); });
  stickerImage->OnUsed.Subscribe(this, &UISticker::OnUsedHandler);
}

void UISticker::Disabled() {
  stickerImage->OnTouchDown.Unsubscribe(this);
  stickerImage->OnTouchUp.Unsubscribe(this);
  stickerImage->OnUsed.Unsubscribe(this);
}

void UISticker::Initialize(const StickerInfo& stickerInfo) {
  const bool isLocked = stickerInfo.isFlipBook && !GameStash::Get().isAdsOff;
  // The badge shows on an epic sticker even when ads are off and there is no lock.
  rewardInfo->SetActive(stickerInfo.isFlipBook);
  adsMediator->node()->SetActive(isLocked);
  SetOpen(!isLocked);
  if (isLocked) ShowOffer();
  node()->SetLocalScale(0.f);
  tween::PopIn(node());
  stickerImage->Initialize(stickerInfo);
}

void UISticker::ShowOffer() {
  adsMediator->Disable();
  adsMediator->ShowOffer(QuorKitApp::kRewardedEpicSticker);
  adsMediator->callbackResult = [this](ResultMediator result) { OnOfferResult(result); };
}

void UISticker::OnOfferResult(ResultMediator result) {
  Log("{}", kResultNames[static_cast<int>(result)]);
  if (result != ResultMediator::AdsDone) return;
  adsMediator->node()->SetActive(false);
  SetOpen(true);
  ReportReward(true);
}

void UISticker::ReportReward(bool isWon) const {
  const auto& set = GameStash::Get().set;
  // With no current set there is no tag to build the item from, so nothing is reported.
  if (!set) return;
  // A tag of "toys" and a rewardKey of "cat" give "toys_cat".
  const std::string item = set->FullTag() + '_' + stickerInfo().rewardKey;
  const int owned = set->CountOfGettedModels();
  if (isWon) {
    QuorKit::trackItem(item, owned, SourceType::Ads);
  } else {
    QuorKit::trackItemLoss(item, owned, SourceType::Ads);
  }
  Log("Reward {}: {}, {}", isWon ? "success" : "fail", item, owned);
}

void UISticker::OnUsedHandler() {
  if (stickerInfo().isFlipBook) tween::Scale(rewardInfo, 0.f, kBadgeShrinkSeconds);
  isUsed_ = true;
  ++GameStash::Get().stickersUsed;
  // The tile's own node is left active; only the picture's is switched off.
  stickerImage->node()->SetActive(false);
}

void UISticker::Hide() { tween::PopOut(node()); }

void UISticker::SetRaycastTargetAs(bool isTarget) { stickerImage->image->raycastTarget = isTarget; }

}  // namespace eggshelf
