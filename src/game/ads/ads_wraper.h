#pragma once

#include <functional>
#include <string>

namespace eggshelf {

/// Rewarded advertisements: the kit's, or in a development run the simulated one of `AdsScreen`.
class AdsWraper {
 public:
  static bool IsRewardedAvailable(const std::string& place);
  static void ShowRewarded(const std::string& place, std::function<void(bool rewarded)> onClose);
  static void TrackRewardedOffer(const std::string& place);

  /// From the start of an advertisement until its close has been reported.
  static bool IsAdsProcess();
};

}  // namespace eggshelf
