#pragma once

#include <memory>

namespace eggshelf {

class LinkModel;
struct ModelInfo;

/// The toy in the chosen egg, which starts loading. Raises an error when no egg has been chosen.
std::shared_ptr<ModelInfo> ChosenToy();

/// Makes a loose copy of that toy at the top of the scene, and stashes it as the level's.
LinkModel* MakeLevelToy(std::shared_ptr<ModelInfo> info);

}  // namespace eggshelf
