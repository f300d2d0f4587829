#pragma once

#include "game/fights/fight_data.h"

namespace eggshelf {

/// The fights of assets/fights/ladder.json, with their arenas and teams.
FightData BuildFightData();

/// By fight star.
std::vector<SpritePtr> FightStarSprites();

}  // namespace eggshelf
