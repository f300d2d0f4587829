// Which toys take part in a fight. All come from the walls that the player has unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/sequence.h"
#include "game/collection/model_set.h"

namespace eggshelf {

/// Toys that the player has yet to get, drawn by chance; owned ones make up the number.
std::vector<std::string> GetNewUseableEnemyNames(size_t count);

/// One for each name, null where there is no such toy.
ModelInfos FindModels(const std::vector<std::string>& names);

Sequence LoadModels(ModelInfos models);

}  // namespace eggshelf
