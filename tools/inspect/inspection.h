#pragma once

#include <string>
#include <vector>

namespace eggshelf {

/// Builds everything that the world's `Catalogue` names, as the game would, and gives one line for
/// each thing that is missing or beyond its budget. It fills the world's scene.
std::vector<std::string> InspectCatalogue();

}  // namespace eggshelf
