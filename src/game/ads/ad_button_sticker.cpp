/*
 * Switches the badge's node off unless the config wants ads on buttons, and on each enabling picks
 * the config pair for its button type to decide whether the badge is seen.
 */
#include "game/ads/ad_button_sticker.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "game/ads/interstitial_creator.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void AdButtonSticker::Created() { node()->SetActive(QuorKit::gameConfig().adsOnButtons == 1); }

void AdButtonSticker::Enabled() {
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  if (adButtonType == AdButtonType::ChooseEggButton) {
    CheckForEnable(config.interAfterChooseEgg, config.levelInterAfterChooseEgg - 1);
  } else {
    CheckForEnable(config.interAfterStickerPhase, config.levelInterAfterStickerPhase - 1);
  }
}

// Only the alpha changes, so the node stays active and can decide again.
void AdButtonSticker::CheckForEnable(int enableValue, int enableLevel) {
  canvasGroup->alpha = InterstitialCreator::IsDue(enableValue, enableLevel) ? 1 : 0;
}

}  // namespace eggshelf
