#pragma once

#include <vector>

#include "game/save/saved_records.h"
#include "game/save/singleton.h"
#include "game/save/stored_value.h"

namespace eggshelf {

/// The player's saved state, read once and kept for the whole run.
class PlayerData : public Singleton<PlayerData> {
 public:
  using NewItem = saved::NewItem;
  using SavedSticker = saved::SavedSticker;
  using SavedShelfKeeper = saved::SavedShelfKeeper;
  using SavedModelSet = saved::SavedModelSet;
  using Tutorial = saved::Tutorial;
  using Settings = saved::Settings;
  using TeamMember = saved::TeamMember;
  using FightLevel = saved::FightLevel;
  using FightWarningData = saved::FightWarningData;

  PlayerData();
  ~PlayerData() override;

  StoredValue<int> level;  ///< Decides which sets are reached; 1 again if the collection restarts.
  StoredValue<int> money;
  StoredValue<int> savedActiveSetRoom;  ///< The wall shown last.
  StoredValue<std::vector<SavedShelfKeeper>> shelfKeepers;
  StoredValue<int> globalLevel;  ///< The level being played, counted over the whole game.
  StoredValue<int> fortuneStep;
  StoredValue<Tutorial> tutorials;
  StoredValue<std::vector<NewItem>> items;
  StoredValue<std::vector<SavedSticker>> savedStickers;
  StoredValue<Settings> settings;
  StoredValue<std::vector<SavedModelSet>> savedModelSets;
  StoredValue<bool> isAnyDuplicateGetted;
  StoredValue<bool> isFirstLaunch;
  StoredValue<int> skippedWheelMoney;
  StoredValue<std::vector<TeamMember>> team;
  StoredValue<FightLevel> fightLevel;
  StoredValue<FightWarningData> fightWarningData;
  StoredValue<bool> isFirstFightLose;
  StoredValue<bool> wasFirstWinFight;
  StoredValue<bool> checkedForDataBeforeFightUpdate;

  /// Whether the toy of that name stands on a shelf with that id.
  bool Owns(std::string_view toyName, int shelfId) const;

  bool IsActiveSave() const { return World::Exists(); }
  void SaveAll();
  void ClearAll();

 private:
  void Setup() override;
  std::vector<IStoredValue*> All();
};

}  // namespace eggshelf
