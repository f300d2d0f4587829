#pragma once

#include "engine/render/mesh.h"

namespace eggshelf {

/// A square of one unit around the origin that faces -z, with uvs from corner to corner.
MeshPtr UnitQuad();

}  // namespace eggshelf
