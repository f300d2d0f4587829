#pragma once

#include <cstdint>
#include <vector>

#include "bake/model/value.h"
#include "engine/render/mesh.h"

namespace eggshelf::modelling {

// The two meshes made of every toy: the one seen up close and the one for the shelves.
enum class Detail { Full, Light };

// Triangles in the model's space while they are being worked on.
struct Skin {
  struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f};
    Coat coat{};
    Vec2 uv{0.f};
    float occlusion = 0.f;
  };

  size_t TriangleCount() const { return indices.size() / 3; }
  void Append(const Skin& other);
  void DropUnusedVertices();

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// With the pivot as its origin; null for a skin without triangles.
std::shared_ptr<Mesh> ToMesh(Skin skin, const Vec3& pivot);

}  // namespace eggshelf::modelling
