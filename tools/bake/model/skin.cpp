#include "bake/model/skin.h"

#include <meshoptimizer.h>

namespace eggshelf::modelling {

void Skin::Append(const Skin& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Skin::DropUnusedVertices() {
  std::vector<Vertex> used(vertices.size());
  used.resize(meshopt_optimizeVertexFetch(used.data(), indices.data(), indices.size(),
                                          vertices.data(), vertices.size(), sizeof(Vertex)));
  vertices = std::move(used);
}

}  // namespace eggshelf::modelling
