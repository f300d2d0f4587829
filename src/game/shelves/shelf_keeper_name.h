#pragma once

#include <string>

namespace eggshelf {

/// The name of the wall at this place in the row, by which the save lists it as unlocked.
inline std::string ShelfKeeperName(size_t index) { return "ShelvesKeeper" + std::to_string(index); }

}  // namespace eggshelf
