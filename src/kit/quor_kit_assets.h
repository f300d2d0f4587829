#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// The looks of the kit's own screens, supplied by the game's content. Without them the screens
/// work unseen.
struct QuorKitAssets {
  static QuorKitAssets& Instance();

  Template rewardedCard;      ///< Its root holds a `HouseCard`.
  Template interstitialCard;  ///< Likewise.
  Template countdownPopup;    ///< Its root holds a `QuorKitInterstitialCirclePopup`.
};

}  // namespace eggshelf
