/*
 * Builds a square mesh on the first call and hands the same one to later callers.
 */
#include "engine/render/quad.h"

namespace eggshelf {

MeshPtr UnitQuad() {
  static const MeshPtr quad = [] {
    auto mesh = std::make_shared<Mesh>();
    mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The corner with uv (0, 1) lands at (-0.5, 0.5, 0).
    for (Vec2 uv : mesh->uvs) mesh->positions.emplace_back(uv - 0.5f, 0);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->RecomputeNormals();
    mesh->Changed();
    return mesh;
  }();
  return quad;
}

}  // namespace eggshelf
