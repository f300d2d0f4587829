#pragma once

#include <vector>

namespace eggshelf {

class Renderer;

/// Gives the renderer's sub-meshes, as many as it has, these entries of the chosen set's
/// `foilMaterials`. Without a set it keeps its own; an entry that the set lacks is an error.
void PaintWithFoil(Renderer* renderer, const std::vector<int>& entries);

}  // namespace eggshelf
