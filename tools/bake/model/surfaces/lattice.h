#pragma once

#include <functional>

#include "bake/model/skin.h"

namespace eggshelf::modelling {

/// Adds a triangle that faces the way its vertices' normals do. One without area is left out.
void AddFacingTriangle(Skin& skin, uint32_t a, uint32_t b, uint32_t c);

/// Adds `columns` x `rows` vertices and the triangles between them.
void AddLattice(Skin& skin, int columns, int rows,
                const std::function<Skin::Vertex(int column, int row)>& vertexAt);

/// A box around the origin with the whole picture on each face. Its edges are rounded in twice
/// `steps` strips.
Skin BevelledBlock(Vec3 halfSize, float bevel, int steps);

/// The same triangles, seen from behind.
Skin Flipped(Skin skin);

}  // namespace eggshelf::modelling
