/*
 * Gives each saved value its key and its default, and saves or clears them together through the
 * list that `All` builds. It also answers whether a toy is owned.
 */
#include "game/save/player_data.h"

#include <algorithm>

namespace eggshelf {

// The strings are storage keys and do not all match their members: `globalLevel` is kept under
// "levelPhase", and `wasFirstWinFight` under "wasFirstFightWin". Changing one would part the value
// from what is already stored.
PlayerData::PlayerData()
    : level("level", 1),
      money("money", 0),
      savedActiveSetRoom("activeSetRoom", 0),
      shelfKeepers("shelfKeepers", std::vector<SavedShelfKeeper>()),
      globalLevel("levelPhase", 1),
      fortuneStep("fortuneStep", 0),
      tutorials("tutorials", Tutorial()),
      items("items", std::vector<NewItem>()),
      savedStickers("savedStickers", std::vector<SavedSticker>()),
      settings("settings", Settings()),
      savedModelSets("savedModelSets", std::vector<SavedModelSet>()),
      isAnyDuplicateGetted("isAnyDuplicateGetted", false),
      isFirstLaunch("isFirstLaunch", true),
      skippedWheelMoney("skippedWheelMoney", 0),
      team("team", std::vector<TeamMember>()),
      fightLevel("fightLevel", FightLevel()),
      fightWarningData("fightWarningData", FightWarningData()),
      isFirstFightLose("isFirstFightLose", true),
      wasFirstWinFight("wasFirstFightWin", false),
      checkedForDataBeforeFightUpdate("checkedForDataBeforeFightUpdate", false) {}

PlayerData::~PlayerData() = default;

bool PlayerData::Owns(std::string_view toyName, int shelfId) const {
  return std::ranges::any_of(items.Value, [&](const NewItem& item) {
    // Both must match, so the same toy on a shelf with another id does not count.
    return item.shelfId == shelfId && item.name == toyName;
  });
}

void PlayerData::SaveAll() {
  for (IStoredValue* value : All()) value->Save();
}

void PlayerData::ClearAll() {
  for (IStoredValue* value : All()) value->Dispose();
}

void PlayerData::Setup() { Scene::Current().KeepOnReload(node()); }

// A new member has to be added here too, or `SaveAll` and `ClearAll` will pass it over. The
// pointers lead into this object and are good only while it lives.
std::vector<IStoredValue*> PlayerData::All() {
  return {&level,
          &money,
          &savedActiveSetRoom,
          &shelfKeepers,
          &globalLevel,
          &fortuneStep,
          &tutorials,
          &items,
          &savedStickers,
          &settings,
          &savedModelSets,
          &isAnyDuplicateGetted,
          &isFirstLaunch,
          &skippedWheelMoney,
          &team,
          &fightLevel,
          &fightWarningData,
          &isFirstFightLose,
          &wasFirstWinFight,
          &checkedForDataBeforeFightUpdate};
}

}  // namespace eggshelf
