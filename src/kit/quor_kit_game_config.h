/*
 * Plain defaults that the configuration loader overwrites under the members' own names, so
 * renaming a member renames its JSON key.
 */
#pragma once

#include <string>

namespace eggshelf {

/// The remote configuration. A switch is on only when it equals 1.
struct QuorKitGameConfig {
  int quorPromoEnabled = 0;
  int quorPromoIdleTimeSecond = 0;
  int someProperty = 0;
  int rewardNewCollection = 0;
  // One string of twenty comma-separated codes: the two literals join, and the space that ends the
  // first keeps the separator the same throughout.
  std::string eggFlow1 =
      "her, mag, chr, hal, blo, hip, bir, ban, pla, woo, sim, cub, gho, mon, swa, dra, rob, fig, "
      "spi, eye";
  int rewardStickers = 1;
  int endlessGame = 0;
  int achieveLevelStep = 4;
  int interAfterChooseEgg = 0;
  int interAfterStickerPhase = 0;
  int noThanksEpic = 0;
  int levelInterAfterChooseEgg = 3;
  int levelInterAfterStickerPhase = 3;
  int levelInterComplete = 2;
  int bannerActive = 1;
  int completeFullKeeper = 0;
  int scrollStickers = 0;
  int epicFlowType = 1;
  std::string epicModelsType0 = "5";
  int epicLevelsType1 = 3;
  int enableFight = 1;
  int interFinalScreen = 1;
  int interAfterAmazing = 1;
  int interNextEggButton = 1;
  int adsOnButtons = 1;
};

}  // namespace eggshelf
