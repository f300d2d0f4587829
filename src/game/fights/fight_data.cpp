/*
 * Maps an ever-growing fight number onto a finite set of levels and locations, and loads the
 * templates for staging a fight into fields that the caller reads afterwards.
 */
#include "game/fights/fight_data.h"

#include "engine/core/log.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {

// With 15 levels and a repeat start of 10, id 17 gives 10 + 7 % 5 = 12.
const FightLevel& FightData::GetFightLevel(int levelId) const {
  const int index = levelId < std::ssize(fightLevels)
                        ? levelId
                        : repeatStartIndex + (levelId - repeatStartIndex) % RepeatLevels().size();
  Log("fight level index: {}", index);
  return fightLevels.at(index);
}

std::span<const FightLevel> FightData::RepeatLevels() const {
  return std::span(fightLevels).subspan(repeatStartIndex);
}

Sequence FightData::LoadLocationForLevel(int fightLevel) {
  // With ten levels to a location and three locations, level 34 gives 3 % 3 = 0, the first again.
  const auto& location = fightLocations[fightLevel / changeLocationLevels % fightLocations.size()];
  co_await AssetLoadUtility::PreloadAssetAsync(location);
  loadedLocation = AssetLoadUtility::GetPreloadedAsset(location);
}

Sequence FightData::LoadTeams() {
  loadedTeams.clear();
  for (const AssetRef<Template>& team : teams) {
    co_await AssetLoadUtility::PreloadAssetAsync(team);
    loadedTeams.push_back(AssetLoadUtility::GetPreloadedAsset(team));
  }
}

}  // namespace eggshelf
