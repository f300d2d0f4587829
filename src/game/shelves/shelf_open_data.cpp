/*
 * Picks the sets whose level the player has reached.
 */
#include "game/shelves/shelf_open_data.h"

#include "game/collection/model_set_system.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"

namespace eggshelf {

std::vector<ShelfOpenData> ReachedShelves() {
  std::vector<ShelfOpenData> shelves;
  if (GameStash::Get().showRealModelOnShelves) return shelves;
  const int level = PlayerData::Instance().level.Value;
  for (const auto& set : ModelSetSystem::Instance().modelSetData.modelSetList) {
    // The level itself counts: a set for level 5 opens at 5. Sets are not assumed to be sorted, so
    // the loop runs on.
    if (set->achieveLevel <= level) shelves.push_back({set->setType, set->shelfId});
  }
  return shelves;
}

}  // namespace eggshelf
