#pragma once

#include <vector>

#include "game/collection/model_set_type.h"

namespace eggshelf {

/// One shelf to open.
struct ShelfOpenData {
  ModelSetType setType{};
  int shelfId = 0;
};

/// The shelves of the sets that the player's level has reached, in the collection's order; none
/// while the cheat shows every toy.
std::vector<ShelfOpenData> ReachedShelves();

}  // namespace eggshelf
