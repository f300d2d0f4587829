/*
 * Joins skins and turns a finished one into a mesh: ToMesh drops stray vertices, moves the rest to
 * the pivot and splits each into the mesh's parallel arrays.
 */
#include "bake/model/skin.h"

#include <meshoptimizer.h>

namespace eggshelf::modelling {

void Skin::Append(const Skin& other) {
  // Taken before the insert, as it shifts the new indices: with 10 vertices here, the other's
  // index 3 becomes 13.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Skin::DropUnusedVertices() {
  std::vector<Vertex> used(vertices.size());
  // The indices are rewritten in place to match the new order, and the count returned trims the
  // spare room.
  used.resize(meshopt_optimizeVertexFetch(used.data(), indices.data(), indices.size(),
                                          vertices.data(), vertices.size(), sizeof(Vertex)));
  vertices = std::move(used);
}

std::shared_ptr<Mesh> ToMesh(Skin skin, const Vec3& pivot) {
  if (skin.indices.empty()) return nullptr;
  skin.DropUnusedVertices();
  auto mesh = std::make_shared<Mesh>();
  // The mesh gets a uv for every vertex or for none.
  const bool hasUvs = std::ranges::any_of(
      skin.vertices, [](const Skin::Vertex& vertex) { return vertex.uv != Vec2(0.f); });
  for (const auto& [position, normal, coat, uv, occlusion] : skin.vertices) {
    mesh->positions.push_back(position - pivot);
    mesh->normals.push_back(normal);
    mesh->colors.push_back(coat.color);
    mesh->finish.push_back(Vec4(occlusion, coat.gloss, coat.metal, coat.glow));
    if (hasUvs) mesh->uvs.push_back(uv);
  }
  mesh->indices.resize(skin.indices.size());
  // Only the order of the triangles changes, so the vertex arrays filled above stay valid.
  meshopt_optimizeVertexCache(mesh->indices.data(), skin.indices.data(), skin.indices.size(),
                              skin.vertices.size());
  mesh->Changed();
  return mesh;
}

}  // namespace eggshelf::modelling
