/*
 * Puts full-screen advertisements on screen through the kit's provider and brackets each one with
 * a shown and a closed event. Interstitial and rewarded ads share one helper, which asks whether
 * an ad is ready before it reports anything. The countdown variant only hands over to the popup,
 * which comes back to ShowInterstitial when the time is up.
 */
#include "kit/ads/ads_manager.h"

#include "kit/ads/interstitial_circle_popup.h"
#include "kit/qk_manager.h"

namespace eggshelf {
namespace {

// On false, onClose has not run and never will, so the caller must settle it. The closed event
// goes out before onClose.
bool Show(AdKind kind, const std::string& place, std::function<void(bool)> onClose) {
  QKManager& kit = QKManager::Instance();
  if (!kit.provider->IsAdReady(kind, place)) return false;
  const std::string prefix = kind == AdKind::Rewarded ? "ad_rewarded" : "ad_interstitial";
  kit.TrackEvent({prefix + "_shown", {}, place});
  kit.provider->ShowAd(kind, place, [=, &kit](bool watched) {
    kit.TrackEvent({prefix + "_closed", {watched}, place});
    onClose(watched);
  });
  return true;
}

}  // namespace

bool AdsManager::IsInterstitialAvailable(const std::string& place) {
  return QKManager::Instance().provider->IsAdReady(AdKind::Interstitial, place);
}

bool AdsManager::ShowInterstitial(const std::string& place, Action onClose, const Action& onStart) {
  const bool shown = Show(AdKind::Interstitial, place, [onClose](bool) {
    if (onClose) onClose();
  });
  if (shown && onStart) onStart();
  return shown;
}

bool AdsManager::ShowInterstitialWithTimerPopUp(const std::string& place, int countdown,
                                                const Action& onStart, Action onClose) {
  if (!IsInterstitialAvailable(place)) return false;
  if (onStart) onStart();
  QuorKitInterstitialCirclePopup::GetInstance().ShowPopup(place, std::move(onClose), countdown);
  return true;
}

void AdsManager::ShowRewarded(const std::string& place, std::function<void(bool)> onClose) {
  if (!onClose) onClose = [](bool) {};
  // Show got a copy of onClose, so the original can still be called here.
  if (!Show(AdKind::Rewarded, place, onClose)) onClose(false);
}

}  // namespace eggshelf
