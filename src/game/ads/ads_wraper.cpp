/*
 * Puts one interface over two sources of rewarded advertisements and keeps the running state in a
 * shared AdsProcess record. ShowRewarded raises the flag and wraps the caller's callback, so that
 * the close lowers it again whichever source played. In a simulated run that same state also
 * decides whether an advertisement is available.
 */
#include "game/ads/ads_wraper.h"

#include "engine/platform/application.h"
#include "game/ads/ads_screen.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

struct AdsProcess {
  bool isRunning = false;
  Ref<AdsScreen> simulation;
};

bool IsSimulated() { return Service<Application>().isDevelopmentRun; }

}  // namespace

bool AdsWraper::IsRewardedAvailable(const std::string& place) {
  return IsSimulated() ? !IsAdsProcess() : QuorKit::isRewardedAvailable(place);
}

void AdsWraper::ShowRewarded(const std::string& place, std::function<void(bool)> onClose) {
  Service<AdsProcess>().isRunning = true;
  const auto close = [onClose](bool rewarded) {
    // Runs before the flag is lowered, so IsAdsProcess still counts this advertisement while
    // onClose executes.
    if (onClose) onClose(rewarded);
    Service<AdsProcess>().isRunning = false;
  };
  if (IsSimulated()) {
    Service<AdsProcess>().simulation = &AdsScreen::Instance();
    AdsScreen::Instance().Show(place, close);
  } else {
    QuorKit::showRewarded(place, close);
  }
}

void AdsWraper::TrackRewardedOffer(const std::string& place) {
  QuorKit::trackRewardedOffer(place, "", QKEventLimit::Enabled);
}

bool AdsWraper::IsAdsProcess() {
  const AdsProcess& process = Service<AdsProcess>();
  // A simulated one that went with a reloaded scene never reports its end.
  return process.isRunning && (!IsSimulated() || process.simulation);
}

}  // namespace eggshelf
