/*
 * Empties a mesh, takes rings of points into it one after another, and at the end joins
 * neighbouring rings with triangles.
 */
#include "game/streams/tube_builder.h"

namespace eggshelf {

TubeBuilder::TubeBuilder(Mesh& mesh, size_t pointsPerRing)
    : mesh_(mesh), pointsPerRing_(pointsPerRing) {
  mesh_.positions.clear();
  mesh_.normals.clear();
  mesh_.uvs.clear();
  mesh_.indices.clear();
}

void TubeBuilder::AddPoint(Vec3 center, Vec3 offset, uint32_t j, float distance) {
  mesh_.positions.push_back(center + offset);
  mesh_.normals.push_back(Normalized(offset));
  mesh_.uvs.emplace_back(j / (pointsPerRing_ - 1.f), -distance);
}

void TubeBuilder::Finish() {
  const uint32_t n = pointsPerRing_;
  // The last ring starts no strip: with 3 rings of 9 points, 27 in all, `ring` takes 0 and 9.
  for (uint32_t ring = 0; ring + n < mesh_.positions.size(); ring += n) {
    for (uint32_t at = ring; at + 1 < ring + n; ++at)
      mesh_.indices.insert(mesh_.indices.end(), {at + 1, at + n, at, at + 1, at + n + 1, at + n});
  }
  mesh_.Changed();
}

}  // namespace eggshelf
