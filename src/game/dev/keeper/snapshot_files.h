// Snapshots on disk: one JSON file each, in the folder "Snapshots" of the data folder.
#pragma once

#include <vector>

#include "game/dev/keeper/save_container.h"

namespace eggshelf {

/// Newest first. A file that cannot be read is left out, with a warning.
std::vector<SaveContainer> ReadSnapshots();
void WriteSnapshot(const SaveContainer& snapshot);
void RemoveSnapshot(const SaveContainer& snapshot);

}  // namespace eggshelf
