/*
 * Brings impossible values in the save back into range and makes sure that a set with eggs can be
 * reached. MendSave works in a fixed order: counts, then the records of the sets, then the level
 * and walls that depend on those records, and last the active room, which depends on the walls. A
 * value is stored again only if it changed.
 */
#include "game/collection/save_mender.h"

#include "engine/core/log.h"
#include "game/collection/model_set_data.h"
#include "game/save/player_data.h"
#include "game/shelves/shelf_keeper_name.h"
#include "game/stickers/saved_stickers.h"

namespace eggshelf {
namespace {

/// Far beyond any play, yet safe to add to.
constexpr int kLargestCount = 1'000'000'000;

// Returns whether the count changed, so that callers know when to save. `least` must not exceed
// `most`, as std::clamp requires.
bool Clamp(int& count, int least, int most = kLargestCount) {
  const int found = std::exchange(count, std::clamp(count, least, most));
  if (found != count) LogWarning("[Save] An impossible count of {} became {}", found, count);
  return found != count;
}

void MendCounts(PlayerData& save) {
  for (StoredValue<int>* level : {&save.level, &save.globalLevel}) {
    if (Clamp(level->Value, 1)) level->Save();
  }
  for (StoredValue<int>* count : {&save.money, &save.fortuneStep, &save.skippedWheelMoney}) {
    if (Clamp(count->Value, 0)) count->Save();
  }
  if (Clamp(save.fightLevel.Value.id, 0)) save.fightLevel.Save();
}

bool MendRecord(saved::SavedModelSet& record, const ModelSet* set) {
  bool isMended = Clamp(record.modelId, 0);
  // Needs the modelId mended above, which is now at least 0 and so a valid upper limit: 7 saved
  // rewards with a modelId of 3 become 3.
  isMended |= Clamp(record.countOfSavedRewardModels, 0, record.modelId);
  const auto isUnknown = [&](const std::string& name) {
    if (!set || std::ranges::count(set->modelInfos, name, &ModelInfo::Name) > 0) return false;
    LogWarning("[Save] The prize \"{}\" is no toy of {}", name, set->FullTag());
    return true;
  };
  // The erasing stands first, so that an earlier change can't short-circuit it. Without a set
  // there is nothing to compare with, and the prizes stay.
  return std::erase_if(record.rewardedModels, isUnknown) > 0 || isMended;
}

void UnlockWalls(int count) {
  auto& walls = PlayerData::Instance().shelfKeepers;
  if (std::ssize(walls.Value) >= count) return;
  while (std::ssize(walls.Value) < count)
    walls.Value.push_back({ShelfKeeperName(walls.Value.size())});
  walls.Save();
}

// With no egg in the heap no level could ever be played, so none would be unlocked either.
void ReachAnEgg(PlayerData& save, const ModelSets& sets) {
  // A set without a record still has its eggs. The level is only raised to that of the first such
  // set, and for position 23 the 23 / 10 = 2 walls before its own are unlocked.
  const auto hasEggs = [&](const auto& set) {
    const auto isEmptied = [&](const saved::SavedModelSet& record) {
      return record.setType == set->setType && record.shelfId == set->shelfId &&
             record.ModelId() >= std::ssize(set->levelModelInfos);
    };
    return std::ranges::none_of(save.savedModelSets.Value, isEmptied);
  };
  const auto first = std::ranges::find_if(sets, hasEggs);
  if (first == sets.end()) return;
  if (Clamp(save.level.Value, std::min((*first)->achieveLevel, kLargestCount))) save.level.Save();
  // The walls before its own, which the end of its level opens.
  UnlockWalls((first - sets.begin()) / ModelSetData::kSetsPerKeeper);
}

}  // namespace

void MendSave(const ModelSetData& collection) {
  PlayerData& save = PlayerData::Instance();
  MendCounts(save);
  bool isMended = false;
  for (saved::SavedModelSet& record : save.savedModelSets.Value) {
    isMended |= MendRecord(record, collection.FindModelSet(record.setType, record.shelfId).get());
  }
  if (isMended) save.savedModelSets.Save();
  ReachAnEgg(save, collection.modelSetList);
  const int lastWall = std::max<int>(save.shelfKeepers.Value.size(), 1) - 1;
  if (Clamp(save.savedActiveSetRoom.Value, 0, lastWall)) save.savedActiveSetRoom.Save();
  DropStrayStickers();
}

void UnlockWallsOfReachableSets(const ModelSetData& collection) {
  const int level = PlayerData::Instance().level;
  // The count stands for the front of the list, which holds while the list is sorted by level. 23
  // reachable sets need (23 + 9) / 10 = 3 walls.
  const int reachable = std::ranges::count_if(
      collection.modelSetList, [&](const auto& set) { return set->achieveLevel <= level; });
  UnlockWalls((reachable + ModelSetData::kSetsPerKeeper - 1) / ModelSetData::kSetsPerKeeper);
}

}  // namespace eggshelf
