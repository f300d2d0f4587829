/*
 * Builds skins from grids of vertices. AddLattice asks a callback for each vertex and hands the
 * triangles to AddFacingTriangle, which winds them by the normals, so callers need to get only the
 * normals right.
 */
#include "bake/model/surfaces/lattice.h"

namespace eggshelf::modelling {

void AddFacingTriangle(Skin& skin, uint32_t a, uint32_t b, uint32_t c) {
  constexpr float kLeastArea = 1e-8f;
  const Skin::Vertex &first = skin.vertices[a], &second = skin.vertices[b],
                     &third = skin.vertices[c];
  const Vec3 face = glm::cross(second.position - first.position, third.position - first.position);
  // The cross product is twice the area. Grids whose points coincide, as at a pole, give such
  // triangles.
  if (glm::length(face) < kLeastArea) return;
  if (glm::dot(face, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  skin.indices.insert(skin.indices.end(), {a, b, c});
}

void AddLattice(Skin& skin, int columns, int rows,
                const std::function<Skin::Vertex(int, int)>& vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t newest = skin.vertices.size();
      skin.vertices.push_back(vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      // Counts back from the newest vertex, so `vertexAt` must not add any itself. With 3 columns,
      // vertex 4 makes the triangles 4, 3, 0 and 4, 0, 1.
      AddFacingTriangle(skin, newest, newest - 1, newest - columns - 1);
      AddFacingTriangle(skin, newest, newest - columns - 1, newest - columns);
    }
  }
}

Skin BevelledBlock(Vec3 halfSize, float bevel, int steps) {
  if (bevel <= 0) steps = 0;
  // Along one side of a face: the end of the flat middle, and how far the normal leans past it.
  std::vector<Vec2> stops;
  for (int step = steps; step >= 0; --step) {
    const Vec2 stop(1, step > 0 ? std::tan(kPi / 4 * step / steps) : 0);
    // Each pair goes into the middle, so the widest lean ends up outermost: 2 steps give -1,
    // -0.41, 0, 0, 0.41, 1. At 1 the normal leans 45 degrees, where the neighbouring face has the
    // same normal and position.
    stops.insert(stops.begin() + stops.size() / 2, {-stop, stop});
  }
  Skin skin;
  for (const Vec3& face : {kBack, kRight, kForward, kLeft, kUp, kDown}) {
    const Vec3 up = face.y == 0 ? kUp : kForward;
    const Vec3 right = glm::cross(face, up);
    AddLattice(skin, stops.size(), stops.size(), [&](int column, int row) {
      const Vec3 corner = face + right * stops[column].x + up * stops[row].x;
      const Vec3 normal = glm::normalize(face + right * stops[column].y + up * stops[row].y);
      // A smaller box pushed out along the normal; the bevel must not exceed the least half size.
      const Vec3 position = corner * (halfSize - bevel) + normal * bevel;
      const Vec2 across(glm::dot(position / halfSize, right), glm::dot(position / halfSize, up));
      return Skin::Vertex{.position = position, .normal = normal, .uv = across / 2.f + 0.5f};
    });
  }
  return skin;
}

Skin Flipped(Skin skin) {
  for (Skin::Vertex& vertex : skin.vertices) vertex.normal = -vertex.normal;
  // Reversing the whole list also reverses each triangle's winding, as the count is a multiple of
  // three.
  std::ranges::reverse(skin.indices);
  return skin;
}

}  // namespace eggshelf::modelling
