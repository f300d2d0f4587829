#pragma once

#include <vector>

#include "bake/model/draft.h"

namespace eggshelf::modelling {

// The triangles of each of the draft's parts. The light ones are meant for the assembled model:
// what one part hides of another is left out.
struct Skins {
  std::vector<Skin> full;
  std::vector<Skin> light;
};

Skins MeshDraft(const Draft& draft);

}  // namespace eggshelf::modelling
