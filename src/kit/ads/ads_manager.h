#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace eggshelf {

/// Starts advertisements through the provider and reports them.
struct AdsManager {
  static bool IsInterstitialAvailable(const std::string& place);
  /// False when none is ready, and then neither action runs.
  static bool ShowInterstitial(const std::string& place, Action onClose,
                               const Action& onStart = {});
  /// The same after a countdown of whole seconds; 0 or less stands for the kit's setting.
  static bool ShowInterstitialWithTimerPopUp(const std::string& place, int countdown,
                                             const Action& onStart, Action onClose);
  /// `onClose` runs exactly once; at once, with false, when none is ready.
  static void ShowRewarded(const std::string& place, std::function<void(bool)> onClose);
};

}  // namespace eggshelf
