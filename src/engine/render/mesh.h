#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/gpu_slot.h"

namespace eggshelf {

/// The fewer triangles that cast the shadow of a stretch of a mesh's indices.
struct ShadowStandIn {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  uint32_t revision = 0;
  std::vector<uint32_t> indices;
};

/// How finely a mesh's texture coordinates are spread over its surface, as of one revision.
struct UvSpread {
  uint32_t revision = 0;
  /// The least, over its triangles, of the square root of their area in texture coordinates over
  /// their area in space: the fewest texture units that a unit of the surface spans, on average
  /// across its two axes. Negative until measured.
  float least = -1;
};

/// Triangles in main memory; front faces wind clockwise. Every vertex channel but `positions` is
/// either empty or as long as `positions`. Call `Changed` after building or editing one.
struct Mesh {
  /// A run of `indices` that is drawn with one material.
  struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Recomputes the bounds and has the renderer take the data afresh.
  void Changed();
  void RecomputeNormals();
  /// Lets the corners that agree in every channel share one vertex, and drops unused vertices.
  /// Every triangle keeps the values of its corners, so it is drawn the same.
  void ShareEqualVertices();
  /// Adds the other mesh's triangles, moved by `matrix`, to the last sub-mesh.
  void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
  size_t TriangleCount() const { return indices.size() / 3; }

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec4> tangents;
  std::vector<PackedColor> colors;
  std::vector<Vec2> uvs;
  std::vector<Vec2> uvs2;
  /// What the surface is like, each from 0 to 1: occlusion (0 is open), gloss, metal, glow.
  std::vector<PackedColor> finish;
  std::vector<uint32_t> indices;
  /// None means one that holds every index.
  std::vector<SubMesh> subMeshes;

  Bounds bounds;
  uint32_t revision = 0;
  /// Drawn through all its triangles however small it shows, for one whose light would change.
  bool keepsTriangles = false;
  GpuSlot gpu{};
  /// Made when first asked for, for a mesh of many triangles.
  RendererSlot<std::vector<ShadowStandIn>> shadow{};
  /// Measured when first asked for.
  RendererSlot<UvSpread> uvSpread{};
};

/// Fewer triangles for a stretch of the mesh's indices, none of which strays from its surface by
/// more than `error`, a share of the mesh's size. Where paint or texture changes, the vertices are
/// doubled, and those seams stay where they are.
std::vector<uint32_t> ThinnedIndices(const Mesh& mesh, Mesh::SubMesh range, float error);

/// The mesh's `UvSpread::least`, measured anew after a change; zero for one without coordinates.
float LeastUvSpread(const Mesh& mesh);

inline constexpr Vec4 kVinylFinish{0, 1, 0, 0};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eggshelf
