#pragma once

#include "engine/core/files.h"
#include "playtest/player.h"

namespace eggshelf {

/// Starts the game in the current world, on a data folder, with the robot at hand.
Player* LaunchOn(const FilePath& folder, const RobotPlan& plan = {});

/// Writes a save with all 300 toys and five stickers on each. There must be no world.
void WriteLateGameSave(const FilePath& folder);

}  // namespace eggshelf
