/*
 * Edits triangle meshes and measures them: merging, welding, normals, simplification and texture
 * spread. The vertex channels run in parallel, so each edit resizes or remaps all those in use
 * together. Append, ShareEqualVertices and RecomputeNormals leave bounds and revision alone;
 * Changed must follow them, since the cached spread is judged by the revision.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <meshoptimizer.h>

namespace eggshelf {
namespace {

// A channel that only one of the two meshes has is filled up with its neutral value.
template <class T>
void AppendChannel(std::vector<T>& to, const std::vector<T>& from, size_t before, size_t after,
                   std::type_identity_t<T> neutral) {
  if (to.empty() && from.empty()) return;
  // Adding 3 coloured vertices to 4 plain ones first makes 4 neutral colours, then copies the 3.
  // The last resize does the reverse, when only the first mesh has the channel.
  to.resize(before, neutral);
  to.insert(to.end(), from.begin(), from.end());
  to.resize(after, neutral);
}

// Calls `visit` with each of the mesh's vertex channels.
template <class Visit>
void ForEachChannel(Mesh& mesh, Visit visit) {
  visit(mesh.positions);
  visit(mesh.normals);
  visit(mesh.tangents);
  visit(mesh.colors);
  visit(mesh.uvs);
  visit(mesh.uvs2);
  visit(mesh.finish);
}

}  // namespace

std::vector<uint32_t> ThinnedIndices(const Mesh& mesh, Mesh::SubMesh range, float error) {
  const uint32_t* first = mesh.indices.data() + range.firstIndex;
  std::vector<uint32_t> indices(range.indexCount);
  // The target count is 0, so the error alone decides where simplifying stops. The result still
  // points into the mesh's own vertices, of which there must be at least one.
  indices.resize(meshopt_simplify(indices.data(), first, range.indexCount, &mesh.positions[0].x,
                                  mesh.positions.size(), sizeof(Vec3), 0, error, 0, nullptr));
  return indices;
}

void Mesh::Changed() {
  bounds = {};
  for (Vec3 position : positions) bounds.Include(position);
  ++revision;
}

void Mesh::ShareEqualVertices() {
  if (positions.empty()) return;
  // Empty channels are left out, as they have no data to compare.
  std::vector<meshopt_Stream> streams;
  ForEachChannel(*this, [&]<class T>(const std::vector<T>& channel) {
    if (!channel.empty()) streams.push_back({channel.data(), sizeof(T), sizeof(T)});
  });
  const size_t count = positions.size();
  std::vector<uint32_t> remap(count);
  // The remap gives each old vertex its new place, and the number kept sizes the new channels.
  const size_t kept = meshopt_generateVertexRemapMulti(remap.data(), indices.data(), indices.size(),
                                                       count, streams.data(), streams.size());
  ForEachChannel(*this, [&]<class T>(std::vector<T>& channel) {
    if (channel.empty()) return;
    std::vector<T> shared(kept);
    meshopt_remapVertexBuffer(shared.data(), channel.data(), count, sizeof(T), remap.data());
    channel = std::move(shared);
  });
  // The indices change last, because the remap was made from the old ones.
  meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
}

void Mesh::RecomputeNormals() {
  normals.assign(positions.size(), kZero);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    // The cross product is twice as long as the triangle's area, so large faces weigh more in a
    // shared corner's normal.
    const Vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += face;
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
  const size_t before = positions.size();
  const size_t after = before + other.positions.size();
  for (Vec3 position : other.positions) positions.emplace_back(matrix * Vec4(position, 1));
  // Channels are joined before they are turned, so filled-in normals and tangents of the added
  // part are turned by the matrix as well.
  AppendChannel(normals, other.normals, before, after, kUp);
  AppendChannel(tangents, other.tangents, before, after, Vec4(kRight, 1));
  AppendChannel(colors, other.colors, before, after, kWhite);
  AppendChannel(uvs, other.uvs, before, after, Vec2(0));
  AppendChannel(uvs2, other.uvs2, before, after, Vec2(0));
  AppendChannel(finish, other.finish, before, after, kVinylFinish);

  const glm::mat3 axes(matrix);
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling;
  // tangents lie in the surface and take the plain axes.
  const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
  for (size_t i = before; i < normals.size(); ++i) normals[i] = Normalized(normalAxes * normals[i]);
  for (size_t i = before; i < tangents.size(); ++i) {
    tangents[i] = {Normalized(axes * Vec3(tangents[i])), tangents[i].w};
  }

  // A mirror turns the triangles inside out, unless two corners change places.
  const size_t mirrored = glm::determinant(axes) < 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    // A mirrored triangle takes its corners in the order 0, 2, 1, any other in 0, 1, 2.
    for (size_t corner : {i, i + 1 + mirrored, i + 2 - mirrored}) {
      indices.push_back(before + other.indices[corner]);
    }
  }
  // Without sub-meshes the whole index list counts as one, so there is no count to raise.
  if (!subMeshes.empty()) subMeshes.back().indexCount += other.indices.size();
}

float LeastUvSpread(const Mesh& mesh) {
  UvSpread& spread = mesh.uvSpread.value;
  if (spread.least >= 0 && spread.revision == mesh.revision) return spread.least;
  // Zero is stored before measuring, so a mesh without usable coordinates is not examined again
  // until its revision changes.
  spread = {.revision = mesh.revision, .least = 0};
  if (mesh.uvs.size() != mesh.positions.size() || mesh.indices.empty()) return 0;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const float area = glm::length(
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]));
    // Such a triangle would also divide by zero below.
    if (!(area > 0)) continue;  // Nothing of it is drawn.
    const glm::mat2 across(mesh.uvs[b] - mesh.uvs[a], mesh.uvs[c] - mesh.uvs[a]);
    // Both areas are doubled, so the factor cancels: legs of 2 units spanning 1 texture unit give
    // the root of 1/4, or 0.5.
    least = std::min(least, std::sqrt(std::abs(glm::determinant(across)) / area));
  }
  // The least is still infinite when no triangle has an area.
  spread.least = std::isfinite(least) ? least : 0;
  return spread.least;
}

}  // namespace eggshelf
