#pragma once

#include <string>

#include "engine/core/event.h"

namespace eggshelf {

/// The gate through which the full-screen advertisements of a level pass.
class InterstitialCreator {
 public:
  /// Runs `afterAction`, which may be empty, exactly once: when the advertisement has closed, or
  /// at once if none is shown. Up to and including global level `levelLimit` none is.
  static void ShowInterstitial(const std::string& id, int enableValue, Action afterAction,
                               int levelLimit);
  /// Whether the remote switch and the player's level allow a placement.
  static bool IsDue(int enableValue, int levelLimit);
};

}  // namespace eggshelf
