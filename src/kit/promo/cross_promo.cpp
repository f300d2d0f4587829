/*
 * Chooses, on every call, between the provider's in-play ad and the promoted app's video, by
 * whether the settings hold an in-play id. For the video it passes its box, button and player to
 * CrossPromoService, which does the rest.
 */
#include "kit/promo/cross_promo.h"

#include "engine/net/video_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kit/promo/cross_promo_service.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

bool IsInPlay() { return !QKManager::Instance().config.inplay_id.empty(); }

}  // namespace

void CrossPromo::Init() {
  if (!IsInPlay()) CrossPromoService::Instance().Init();
}

// Only the child is switched off, so this component itself stays active.
void CrossPromo::Created() { promoRect->node()->SetActive(false); }

void CrossPromo::Enabled() {
  if (IsInPlay()) return;
  videoPlayer->OnError.Subscribe(this, [](const std::string& message) {
    CrossPromoService::Instance().OnVideoPlayerError(message);
  });
}

void CrossPromo::Disabled() {
  // Also reached in in-play mode, where Enabled subscribed nothing, and the player may already be
  // gone.
  if (videoPlayer) videoPlayer->OnError.Unsubscribe(this);
}

void CrossPromo::Show() {
  QKManager& kit = QKManager::Instance();
  // Both extras belong to the in-play ad and are hidden for the video.
  for (Node* part : {inPlayImage, inPlayText}) {
    if (part) part->SetActive(IsInPlay());
  }
  if (IsInPlay()) return kit.provider->ShowInPlay(promoRect->node());
  kit.Log("[QKPromo] InPlay disabled by config.");
  CrossPromoService::Instance().Show(promoRect->node(), promoButton, videoPlayer);
}

void CrossPromo::Hide() {
  if (IsInPlay()) return QKManager::Instance().provider->HideInPlay(promoRect->node());
  CrossPromoService::Instance().Hide();
}

}  // namespace eggshelf
