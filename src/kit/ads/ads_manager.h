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
  /// `onClose` runs exactly once; at once, with false, when none is ready.
  static void ShowRewarded(const std::string& place, std::function<void(bool)> onClose);
};

}  // namespace eggshelf
