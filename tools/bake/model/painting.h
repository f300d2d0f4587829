#pragma once

#include "bake/model/draft.h"

namespace eggshelf::modelling {

// Colours the solid's skin, cutting its triangles along the edges of its paints so that colours
// meet in a crisp line. That line strays from its true course by about `tolerance`.
Skin Paint(Skin skin, const Solid& solid, const Draft& draft, Detail detail, float tolerance);

}  // namespace eggshelf::modelling
