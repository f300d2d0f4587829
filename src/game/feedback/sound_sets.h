// The sounds that `Sound` plays, grouped by theme.
#pragma once

#include <memory>
#include <vector>

namespace eggshelf {

// A declaration is enough here, because the sets hold only shared pointers.
class SoundData;

struct EggSounds {
  std::shared_ptr<SoundData> flipEgg, gripEgg, unGripEgg, punchEgg, foilSingle, hooverYummy,
      capsulePop, standartCapsuleHold;
};

// The release sound serves both a dropped part and a lowered sticker.
struct ToySounds {
  std::shared_ptr<SoundData> pickUp, release, place, shake, stickerPhase, stickerUp, stickerDown;
};

struct UISounds {
  std::shared_ptr<SoundData> travelScreen, dropLetters, placeOnShelf, nextPhase, settingsButton,
      settingsToogle, progressFill, linkPhaseStart, foilPhaseComplete, crashPhaseComplete,
      finishScreen, nextEgg, epicScreen;
};

// Entry 0 belongs to None, so Chocolate is entry 1. Kinds past the end of the list are silent.
struct BreakablesSounds {
  /// Indexed by `EggPartSound`.
  std::vector<std::shared_ptr<SoundData>> eggPartSounds;
};

}  // namespace eggshelf
