#pragma once

#include "bake/model/field.h"
#include "bake/model/skin.h"

namespace eggshelf::modelling {

// A field's surface as many small triangles, their corners on the surface.
struct Contour {
  Skin skin;
  float cell = 0.f;  // the spacing of the grid it was found on
};

// Features far smaller than `modelSize` get no finer grid than they need to exist.
Contour FindContour(const Field& field, float modelSize);

}  // namespace eggshelf::modelling
