/*
 * Turns a signed distance field, negative inside, into a triangle skin that faces outwards.
 * FindContour sends a lone plain box to RoundBox, which lays out flat faces and curved edges
 * directly; other fields go through Grid, with the spacing that CellSize picks. Grid::Trace
 * samples the distances first, then AddQuad looks for grid edges whose ends differ in sign and
 * asks VertexIn for the vertices of the cells around them.
 */
#include "bake/model/contour.h"

#include <map>

namespace eggshelf::modelling {
namespace {

using glm::ivec3;

// The grid's counts are multiples of this, so whole blocks fill it exactly.
constexpr int kBlock = 4;

template <typename Visit>
void ForEach(const ivec3& from, const ivec3& to, int step, Visit visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(ivec3(x, y, z));
    }
  }
}

// A thin feature may ask for a finer cell than the outline needs, but the area limit has the last
// word. A unit cube with a thinnest part of 0.02 in a model of size 2 starts at max(1/30, 2/130) =
// 0.033 and is cut to 0.015; its area of 6 would allow 0.01, so 0.015 stands.
float CellSize(const Field& field, float modelSize) {
  constexpr float kCellsAlongPiece = 30.f;
  constexpr float kCellsAlongModel = 130.f;
  constexpr float kMostSurfaceCells = 60000.f;
  const Vec3 size = field.extent.Size();
  const float forOutline =
      std::max(field.extent.Longest() / kCellsAlongPiece, modelSize / kCellsAlongModel);
  const float area = 2.f * (size.x * size.y + size.y * size.z + size.z * size.x);
  return std::max(std::min(forOutline, field.thinnest * 0.75f),
                  std::sqrt(area / kMostSurfaceCells));
}

// One vertex in each cell that the surface crosses, and a quad across each edge that it crosses.
class Grid {
 public:
  // Members are initialised in the order of their declaration, so count_ must stay ahead of
  // distances_, which is sized from it. Ten cells become (10 + 8) / 4 * 4 = 16, which leaves room
  // for the walls.
  Grid(const Field& field, float cell)
      : field_(field),
        cell_(cell),
        origin_(field.extent.low - 1.37f * cell),
        count_((ivec3(field.extent.Size() / cell) + 4 + kBlock) / kBlock * kBlock),
        distances_(Index({0, 0, count_.z})),
        vertices_(distances_.size(), -1) {}

  Skin Trace() {
    std::vector<ivec3> crossed;
    ForEach(ivec3(0), count_, kBlock, [&](const ivec3& block) {
      // One sample in the middle stands for the whole block when the surface is 4.6 cells or more
      // away; there only the sign matters.
      const float far = field_.Distance(Position(Vec3(block) + (kBlock - 1) / 2.f));
      const bool isNear = std::abs(far) < cell_ * kBlock * 1.15f;
      if (isNear) crossed.push_back(block);
      ForEach(block, block + kBlock, 1, [&](const ivec3& at) {
        // Closed at the walls, should a shape outgrow its extent.
        const bool isWall = at.x * at.y * at.z == 0 || glm::any(glm::greaterThan(at + 3, count_));
        distances_[Index(at)] = isWall ? cell_ : isNear ? field_.Distance(Position(at)) : far;
      });
    });
    for (const ivec3& block : crossed) {
      ForEach(block, glm::min(block + kBlock, count_ - 1), 1, [&](const ivec3& at) {
        for (int axis = 0; axis < 3; ++axis) AddQuad(at, axis);
      });
    }
    return std::move(skin_);
  }

 private:
  size_t Index(const ivec3& at) const {
    return (static_cast<size_t>(at.z) * count_.y + at.y) * count_.x + at.x;
  }
  Vec3 Position(const Vec3& at) const { return origin_ + at * cell_; }
  static ivec3 Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }

  // The corners are the vertices of the four cells around the edge. Walls count as outside, so no
  // quad starts at 0 along u or v, and `at - u - v` stays within the grid. Swapping u and v turns
  // the winding outwards.
  void AddQuad(const ivec3& at, int axis) {
    const bool inside = distances_[Index(at)] < 0.f;
    if (inside == (distances_[Index(at + Step(axis))] < 0.f)) return;
    const ivec3 u = Step(axis + (inside ? 1 : 2)), v = Step(axis + (inside ? 2 : 1));
    const uint32_t a = VertexIn(at), b = VertexIn(at - u), c = VertexIn(at - u - v);
    skin_.indices.insert(skin_.indices.end(), {a, b, c, a, c, VertexIn(at - v)});
  }

  // Averages the points where the surface cuts the cell's edges, then settles that onto the field.
  // Cells are asked for only beside a crossed edge, so sum.w is at least 1. The vertex is kept for
  // the neighbouring quads; -1 means not made yet.
  uint32_t VertexIn(const ivec3& cell) {
    int& vertex = vertices_[Index(cell)];
    if (vertex >= 0) return vertex;
    Vec4 sum(0.f);
    for (int edge = 0; edge < 12; ++edge) {
      const int axis = edge / 4;
      // Edge 6 runs along axis 6 / 4 = 1; its low bits, 0 and 1, start it one step along x.
      const ivec3 from = cell + Step(axis + 1) * (edge & 1) + Step(axis + 2) * (edge >> 1 & 1);
      const float a = distances_[Index(from)], b = distances_[Index(from + Step(axis))];
      if ((a < 0.f) != (b < 0.f)) sum += Vec4(Vec3(from) + Vec3(Step(axis)) * (a / (a - b)), 1.f);
    }
    const Vec3 point = field_.Settle(Position(Vec3(sum) / sum.w), cell_ * 0.6f);
    vertex = static_cast<int>(skin_.vertices.size());
    skin_.vertices.push_back({point, field_.Normal(point, cell_ * 0.7f)});
    return vertex;
  }

  const Field& field_;
  float cell_;
  Vec3 origin_;
  ivec3 count_;
  std::vector<float> distances_;
  std::vector<int> vertices_;
  Skin skin_;
};

// A lone box is built directly: a wall can be both far wider and far sharper than any grid.
Skin RoundBox(const Shape& box) {
  constexpr int kArc = 4;  // steps over half of an edge's curve
  constexpr int kLast = 2 * kArc + 1;
  const glm::mat3 turn = glm::transpose(glm::mat3(box.toLocal));
  Skin skin;
  std::map<int, uint32_t> known;
  const auto vertexAt = [&](const ivec3& at) {
    const auto [entry, isNew] = known.emplace(at.x + 16 * at.y + 256 * at.z, skin.vertices.size());
    if (isNew) {
      const Vec3 side = glm::sign(Vec3(at) - (kArc + 0.5f));
      // Steps run from 0 at the flat part to 4 at the rim, where the tangent is 1. A face's own
      // axis is at its rim, so the normal is never zero.
      const Vec3 steps = glm::abs(Vec3(at) - (kArc + 0.5f)) - 0.5f;
      const Vec3 normal = glm::normalize(side * glm::tan(steps * (kPi / 4.f / kArc)));
      const Vec3 point = side * (box.size - box.round * 0.999f) + normal * box.round;
      skin.vertices.push_back({Vec3(box.frame * Vec4(point, 1.f)), glm::normalize(turn * normal)});
    }
    return entry->second;
  };
  ForEach(ivec3(0), {kLast, kLast, 6}, 1, [&](const ivec3& quad) {
    const int axis = quad.z / 2;
    const bool isHigh = quad.z % 2;
    for (const int corner : {0, 1, 3, 0, 3, 2}) {
      ivec3 at(isHigh ? kLast : 0);
      at[(axis + (isHigh ? 1 : 2)) % 3] = quad.x + (corner & 1);
      at[(axis + (isHigh ? 2 : 1)) % 3] = quad.y + (corner >> 1);
      skin.indices.push_back(vertexAt(at));
    }
  });
  // A mirroring frame turns triangles inside out; reversing the whole list flips each one back.
  if (glm::determinant(turn) < 0.f) std::ranges::reverse(skin.indices);
  return skin;
}

}  // namespace

Contour FindContour(const Field& field, float modelSize) {
  if (field.extent.IsEmpty()) return {};
  const Shape& first = field.shapes[0];
  // RoundBox takes no account of shell, taper or bend, so a box with one of them goes through the
  // grid.
  const bool isPlain = first.shell == 0.f && first.taper == 1.f && first.bend == Vec2(0.f);
  if (field.shapes.size() == 1 && first.kind == Shape::Kind::Box && isPlain) {
    return {RoundBox(first), field.thinnest / 2.f};
  }
  const float cell = CellSize(field, modelSize);
  return {Grid(field, cell).Trace(), cell};
}

}  // namespace eggshelf::modelling
