/*
 * Rebuilds sticker meshes with fewer vertices. `WeldedSticker` joins the corners of a decal that
 * are nearly alike, which is the form that gets stored. `CoarseSticker` lays a regular net over
 * the picture instead and asks `KnotAt` where each knot lies on the sticker, or takes the nearest
 * vertex where no triangle shows that place. Both carry over positions, normals and picture
 * coordinates alone.
 */
#include "game/stickers/sticker_meshes.h"

#include <array>
#include <map>
#include <optional>

namespace eggshelf {
namespace {

constexpr float kWeldSteps = 1024;  // To a unit.
// Keeps the net's flat squares clear of the round surface, as a share of a square's side.
constexpr float kLift = 0.22f;

struct Knot {
  Vec3 position = kZero;
  Vec3 normal = kBack;
  Vec2 uv{0, 0};
};

void Add(Mesh& mesh, const Knot& knot) {
  mesh.positions.push_back(knot.position);
  mesh.normals.push_back(knot.normal);
  mesh.uvs.push_back(knot.uv);
}

Knot VertexOf(const Mesh& mesh, size_t i) {
  return {mesh.positions[i], mesh.normals[i], mesh.uvs[i]};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The frontmost point that shows this place of the picture.
std::optional<Knot> KnotAt(const Mesh& mesh, Vec2 uv) {
  constexpr float kSlack = 1e-3f;
  std::optional<Knot> front;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    const Vec2 toA = mesh.uvs[a] - uv, toB = mesh.uvs[b] - uv, toC = mesh.uvs[c] - uv;
    // Each weight is the area opposite its corner, and dividing by the sum makes them add up to 1
    // for either winding. A triangle with no area in the picture gives values that fail the test
    // below, so it is skipped.
    Vec3 weights(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB));
    weights /= weights.x + weights.y + weights.z;
    // The slack keeps a point on an edge from falling between two triangles through rounding.
    if (!glm::all(glm::greaterThan(weights, Vec3(-kSlack)))) continue;
    const auto blend = [&](const std::vector<Vec3>& values) {
      return values[a] * weights.x + values[b] * weights.y + values[c] * weights.z;
    };
    const Vec3 position = blend(mesh.positions);
    if (!front || position.z < front->position.z) front = {position, blend(mesh.normals), uv};
  }
  return front;
}

Knot NearestVertex(const Mesh& mesh, Vec2 uv) {
  // Needs at least one vertex, which `CoarseSticker` checks first.
  const auto nearest =
      std::ranges::min_element(mesh.uvs, {}, [uv](Vec2 other) { return glm::distance(uv, other); });
  return VertexOf(mesh, nearest - mesh.uvs.begin());
}

}  // namespace

Mesh WeldedSticker(const Mesh& decal) {
  Mesh welded;
  std::map<std::array<int, 6>, uint32_t> numbers;
  for (const uint32_t index : decal.indices) {
    const Knot knot = VertexOf(decal, index);
    // Positions 0.5001 and 0.5003 both become 512 and can share a vertex. The facing is part of
    // the key too, so the sides of a sharp edge stay apart.
    const glm::ivec3 at = glm::round(knot.position * kWeldSteps);
    const glm::ivec3 facing = glm::round(knot.normal * 8.f);
    // The size is taken before the insertion, so it is the index that `Add` gives the new vertex.
    const auto [entry, isNew] =
        numbers.try_emplace({at.x, at.y, at.z, facing.x, facing.y, facing.z}, numbers.size());
    if (isNew) Add(welded, knot);
    welded.indices.push_back(entry->second);
  }
  welded.Changed();
  return welded;
}

Mesh CoarseSticker(const Mesh& sticker, int cells) {
  Mesh net;
  if (sticker.uvs.empty() || sticker.normals.empty()) return net;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(cells);
      const std::optional<Knot> covered = KnotAt(sticker, uv);
      Knot knot = covered ? *covered : NearestVertex(sticker, uv);
      // Larger squares cut deeper into a curve, so they are lifted more: 0.055 with 4 cells, 0.11
      // with 2.
      knot.position += kBack * (kLift / cells);
      // The knots are too few to follow the light over small bumps.
      knot.normal = Normalized(knot.normal + kBack);
      Add(net, knot);
      // Knots on the last row and column only close squares begun before them.
      if (row == cells || column == cells) continue;
      // With 4 cells, row 1 and column 2 give 7 and 12, hence the triangles 7, 12, 13 and 7, 13,
      // 8.
      const uint32_t here = row * (cells + 1) + column, above = here + cells + 1;
      net.indices.insert(net.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
    }
  }
  net.Changed();
  return net;
}

}  // namespace eggshelf
