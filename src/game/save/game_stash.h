#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

class Egg;
class LinkModel;
class Location;
class ModelSet;
class Node;
class StickerModel;
struct ModelInfo;
struct StickerSetData;

/// What the phases of a level hand to each other, and the cheat switches. None of it is saved.
struct GameStash {
  static GameStash& Get();

  // From the egg choice.
  Ref<Node> eggFromChoice;
  Ref<Egg> egg;
  std::shared_ptr<ModelSet> set;
  /// The toy that the chosen egg carries, if it was won on the wheel.
  std::shared_ptr<ModelInfo> eggModelInfo;
  bool isFortuneWheelEgg = false;

  // From the later phases.
  std::shared_ptr<ModelInfo> currentModelInfo;
  Ref<LinkModel> linkModel;
  Ref<StickerModel> stickerModel;
  Ref<Location> location;
  std::vector<std::shared_ptr<const StickerSetData>> stickerSetDatas;  ///< This level's packs.
  int stickersUsed = 0;

  // From one level to the next.
  std::shared_ptr<ModelSet> newSet;  ///< Just unlocked: its eggs drop into the next heap.
  ModelSetType newSetType = ModelSetType::Unknown;
  int completedLevelsForSession = 0;

  // Switches of the cheat screen.
  bool useRemote = true;  ///< The remote configuration orders the sets.
  bool showRealModelOnShelves = false;
  bool spawnCompleteFXAfterEveryModel = false;
  bool isAdsOff = false;
  bool useEpicStickers = true;
  bool useGreen = false;
  bool disableUI = false;

  /// Whether the chosen set already owns the toy of that name, as `linkModel`'s node bears it.
  bool IsDuplicate(std::string_view toyName) const;
};

}  // namespace eggshelf
