/*
 * Shows an interstitial if the placement is due and advertisements are not switched off, and
 * otherwise goes straight on to the caller's next step.
 */
#include "game/ads/interstitial_creator.h"

#include "engine/core/log.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void InterstitialCreator::ShowInterstitial(const std::string& id, int enableValue,
                                           Action afterAction, int levelLimit) {
  // An empty action is replaced because it is handed on and called below without a check.
  if (!afterAction) afterAction = [] {};
  if (IsDue(enableValue, levelLimit) && !GameStash::Get().isAdsOff) {
    const bool isShowing = QuorKit::showInterstitial(id, afterAction);
    Log("interstitial: {}", id);
    if (isShowing) return;
  }
  afterAction();
}

bool InterstitialCreator::IsDue(int enableValue, int levelLimit) {
  // The comparison is strict: with a levelLimit of 3, level 3 gives false and level 4 gives true.
  return enableValue == 1 && levelLimit < PlayerData::Instance().globalLevel.Value;
}

}  // namespace eggshelf
