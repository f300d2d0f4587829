#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/render/texture.h"
#include "engine/scene/sequence.h"
#include "engine/scene/template.h"

namespace eggshelf {

struct StarData {
  float hp = 0;
  float damage = 0;  ///< Of one hit.
};

/// How strong the player's toys are.
struct PlayerStarsData {
  std::vector<StarData> starDatas;  ///< By fight star.
};

/// One enemy.
struct FighterData {
  int starLevel = 0;  ///< Only chooses the picture.
  StarData starData;
  bool isBoss = false;
  float scaleMultiplier = 0;  ///< Of a boss.
};

/// One rung of the ladder.
struct FightLevel {
  bool isBoss = false;  ///< Ends a row of the progress widget.
  int moneyReward = 15;
  std::vector<FighterData> fighterDatas = std::vector<FighterData>(5);  ///< In spot order.
};

/// The endless ladder of fights, and what they are staged with.
struct FightData {
  int changeLocationLevels = 10;  ///< So many fights in a row share a location.
  std::vector<AssetRef<Template>> fightLocations;
  std::vector<AssetRef<Template>> teams;  ///< The player's, then the enemy's.
  std::vector<SpritePtr> stars;
  PlayerStarsData playerStarsData;
  int repeatStartIndex = 10;
  std::vector<FightLevel> fightLevels;

  std::shared_ptr<const Template> loadedLocation;
  std::vector<std::shared_ptr<const Template>> loadedTeams;

  /// Beyond the ladder's end, `RepeatLevels` come round again and again.
  const FightLevel& GetFightLevel(int levelId) const;
  std::span<const FightLevel> RepeatLevels() const;

  Sequence LoadLocationForLevel(int fightLevel);
  Sequence LoadTeams();
};

}  // namespace eggshelf
