/*
 * Breaks a form into separate draft parts, either as irregular cells with a thickness or as a
 * layer of cubes on a grid. Both ways take shape and colours from a ShellForm, add a part per
 * piece through AddCell, and store mesh and hull relative to that part's pivot. Neighbours are
 * indices into the draft's part list, so they count from whatever parts were there before the
 * call. A fracture reads its fields in the constructor and then builds; the voxels place their
 * cubes first and link them once each has its index.
 */
#include "bake/model/surfaces/shells.h"

#include <array>
#include <map>

#include "bake/model/surfaces/crack_pattern.h"
#include "bake/model/surfaces/fields.h"
#include "bake/model/surfaces/lattice.h"
#include "bake/model/surfaces/shell_form.h"
#include "engine/core/random_source.h"

namespace eggshelf::modelling {
namespace {

// The print and the relief belong to the outside; the rest shows one spot at the picture's foot.
constexpr Vec2 kPlainUv{0.5f, 0.02f};

// The name counts within one call, while the part is found by the index from AddPart; the two
// differ when the draft already holds parts.
ModelPiece& AddCell(Call& call, int number, Vec3 pivot, size_t color) {
  Part& part = call.draft.parts[call.AddPart("cell" + std::to_string(number))];
  part.pivot = pivot;
  part.piece.properties.Set("color", color);
  return part.piece;
}

class Fracture {
 public:
  explicit Fracture(Call& call) : call_(call), form_(call) {
    if (!form_.Contains(form_.centre())) call.Fail("form", "must be solid in its middle");
    cracks_.cells = ReadCount(call, "cells", cracks_.cells, 12, 400);
    cracks_.seed = ReadCount(call, "seed", 1, 0, 9999);
    cracks_.step = ReadWithin(call, "step", cracks_.step, 0.03f, 1);
    cracks_.jag = ReadWithin(call, "jag", cracks_.jag, 0, 0.4f);
    const Vec3 size = form_.extent().Size();
    const float thinnest = std::min({size.x, size.y, size.z});
    // Walls from two opposite sides take at most half of the smallest dimension: at 0.4 the
    // default is 0.02 and the limit 0.1.
    thickness_ = ReadWithin(call, "thickness", thinnest / 20, 0.001f, thinnest / 4);
    edge_ = ReadCoat("edge");
    inside_ = ReadCoat("inside");
    isSplit_ = call.Flag("split");
  }

  void AddCells() {
    // Taken before the first part is added. Each cell adds one part in list order, so with 3 parts
    // already there, neighbour 5 is part 8.
    const int firstPart = static_cast<int>(call_.draft.parts.size());
    // Colours draw on the same seed as the cracks, one draw per cell in list order.
    RandomSource random(cracks_.seed);
    int number = 0;
    for (const CrackCell& cell : CrackSphere(cracks_)) {
      const size_t color = random.Range(0, static_cast<int>(form_.colorCount()));
      const Skin outside = Outside(cell, color);
      // Vertex 0 is the cap's middle, so half a thickness below it is the middle of the wall.
      const Vec3 pivot = Sunk(outside.vertices[0], thickness_ / 2);
      ModelPiece& piece = AddCell(call_, number++, pivot, color);
      piece.mesh = CellMesh(cell, outside, pivot);
      piece.hull = Hull(cell, outside, pivot);
      for (const int neighbour : cell.neighbours) piece.neighbours.push_back(firstPart + neighbour);
    }
  }

 private:
  // An absent field stays empty, which lets Inside and BrokenEdge derive a coat from the cell's
  // own.
  std::optional<Coat> ReadCoat(const std::string& name) {
    const std::optional<Value> value = call_.Named(name);
    if (!value) return std::nullopt;
    if (value->kind != Value::Kind::Color) call_.Fail(name, "must be a colour");
    return value->coat;
  }

  static Vec3 Sunk(const Skin::Vertex& vertex, float depth) {
    return vertex.position - vertex.normal * depth;
  }

  // Rings from the cell's middle, which comes first, to its rim, which comes last.
  Skin Cap(const CrackCell& cell, float ringStep) const {
    // The mean distance from middle to rim sets the ring count: 0.25 with a ring step of 0.1 gives
    // 3 rings.
    float radius = 0;
    for (const Vec3& point : cell.rim)
      radius += glm::distance(point, cell.middle) / cell.rim.size();
    const int rings = std::ceil(radius / ringStep);
    const int count = static_cast<int>(cell.rim.size());
    // Its u is the reference for the others: against 0.98, a vertex at 0.03 differs by -0.95,
    // which rounds to -1, so it becomes 1.03.
    const Skin::Vertex middle = form_.SurfaceToward(cell.middle);
    Skin skin;
    // The extra column repeats the first rim point and closes the ring; ring 0 is the same middle
    // vertex in each column.
    AddLattice(skin, count + 1, rings + 1, [&](int column, int ring) {
      if (ring == 0) return middle;
      const Vec3 rim = cell.rim[column % count];
      const float share = static_cast<float>(ring) / rings;
      // The last ring takes the rim points unmixed, so it meets the points that BrokenEdge looks
      // up.
      Skin::Vertex vertex =
          form_.SurfaceToward(ring == rings ? rim : glm::mix(cell.middle, rim, share));
      // A cell that lies across the picture's seam runs on past it.
      vertex.uv.x -= std::round(vertex.uv.x - middle.uv.x);
      return vertex;
    });
    return skin;
  }

  Skin Outside(const CrackCell& cell, size_t color) const {
    Skin skin = Cap(cell, 1.5f * cracks_.step);
    const Vec3 middle = skin.vertices[0].position;
    for (Skin::Vertex& vertex : skin.vertices) {
      vertex.coat = form_.CoatAt(vertex.position, middle, color);
    }
    return skin;
  }

  Skin Inside(const CrackCell& cell, const Coat& outer) const {
    constexpr float kShade = 0.3f;
    // Twice as coarse as the outside, yet with the same rim points, so both caps fit the broken
    // edge.
    Skin skin = Cap(cell, 3 * cracks_.step);
    for (Skin::Vertex& vertex : skin.vertices) {
      vertex.position = Sunk(vertex, thickness_);
      vertex.coat = inside_.value_or(Coat{outer.color, outer.gloss / 2, outer.metal, outer.glow});
      vertex.occlusion = kShade;
      vertex.uv = kPlainUv;
    }
    return Flipped(std::move(skin));
  }

  // Flat facets. They begin a hair under the surface, so that none peeps through a closed crack.
  Skin BrokenEdge(const CrackCell& cell, const Coat& outer) const {
    constexpr float kHair = 0.001f;
    constexpr float kPaling = 0.3f;
    // Without a given coat, the edge goes 30% of the way to white, 0.5 becoming 0.65, and takes no
    // metal or glow from the outside.
    const Coat coat = edge_.value_or(Coat{glm::mix(outer.color, kWhite, kPaling), 0.1f});
    std::vector<Skin::Vertex> rim;
    // The sum is positive when the rim runs anticlockwise seen from outside. Its sign turns the
    // facet normals away from the cell whichever way the rim runs.
    float turning = 0;
    for (size_t i = 0; i < cell.rim.size(); ++i) {
      rim.push_back(form_.SurfaceToward(cell.rim[i]));
      turning +=
          glm::dot(cell.middle, glm::cross(cell.rim[i], cell.rim[(i + 1) % cell.rim.size()]));
    }
    Skin skin;
    for (size_t i = 0; i < rim.size(); ++i) {
      // Each facet has four vertices of its own, as shared ones could not hold two flat normals.
      const std::array ends = {rim[i], rim[(i + 1) % rim.size()]};
      const Vec3 across = glm::cross(ends[1].position - ends[0].position, ends[0].normal);
      AddLattice(skin, 2, 2, [&](int end, int row) {
        return Skin::Vertex{Sunk(ends[end], row == 0 ? kHair : thickness_),
                            Normalized(across) * glm::sign(turning), coat, kPlainUv};
      });
    }
    return skin;
  }

  MeshPtr CellMesh(const CrackCell& cell, const Skin& outside, Vec3 pivot) const {
    const Coat& outer = outside.vertices[0].coat;
    Skin rest = Inside(cell, outer);
    rest.Append(BrokenEdge(cell, outer));
    const std::shared_ptr<Mesh> mesh = ToMesh(outside, pivot);
    // Counted before the rest is appended, because this is where the outside's triangles end and
    // the second submesh begins.
    const auto outsideCount = static_cast<uint32_t>(mesh->indices.size());
    if (isSplit_) mesh->subMeshes = {{0, outsideCount}, {outsideCount, 0}};
    mesh->Append(*ToMesh(std::move(rest), pivot));
    mesh->Changed();
    return mesh;
  }

  std::vector<Vec3> Hull(const CrackCell& cell, const Skin& outside, Vec3 pivot) const {
    // The middle plus three points per corner: on the surface, below it, and on the surface
    // between corner and middle, which follows the bulge. Five corners give 16 points.
    std::vector<Vec3> hull = {outside.vertices[0].position - pivot};
    for (const Vec3& corner : cell.corners) {
      const Skin::Vertex vertex = form_.SurfaceToward(corner);
      hull.insert(hull.end(), {vertex.position - pivot, Sunk(vertex, thickness_) - pivot,
                               form_.SurfaceToward(corner + cell.middle).position - pivot});
    }
    return hull;
  }

  Call& call_;
  ShellForm form_;
  CrackSettings cracks_;
  float thickness_ = 0;
  std::optional<Coat> edge_, inside_;
  bool isSplit_ = false;
};

using GridPlace = std::array<int, 3>;

// The places that share a face with one (1 step), or a face or an edge (2 steps).
std::vector<GridPlace> Around(GridPlace place, int mostSteps) {
  std::vector<GridPlace> around;
  // The digits of i in base 3 are the offsets plus 1: 14 gives (1, 0, 0). One step finds 6 places,
  // two find 18; the place itself and the corners are left out.
  for (int i = 0; i < 27; ++i) {
    const int x = i % 3 - 1, y = i / 3 % 3 - 1, z = i / 9 - 1;
    const int steps = std::abs(x) + std::abs(y) + std::abs(z);
    if (steps >= 1 && steps <= mostSteps)
      around.push_back({place[0] + x, place[1] + y, place[2] + z});
  }
  return around;
}

MeshPtr Cube(float side, float bevel, const Coat& coat) {
  Skin skin = BevelledBlock(Vec3(side / 2), bevel, 1);
  for (Skin::Vertex& vertex : skin.vertices) vertex.coat = coat;
  return ToMesh(std::move(skin), kZero);
}

}  // namespace

void MakeFracture(Call& call) { Fracture(call).AddCells(); }

void MakeVoxels(Call& call) {
  const ShellForm form(call);
  const float longest = form.extent().Longest();
  const float side = ReadWithin(call, "side", longest / 9, longest / 24, longest / 2);
  const float bevel = ReadWithin(call, "bevel", side / 10, 0, side / 2);
  const auto middleOf = [&](GridPlace at) {
    return form.centre() + Vec3(at[0], at[1], at[2]) * side;
  };
  const auto isInside = [&](GridPlace place) { return form.Contains(middleOf(place)); };

  // At the default side 4.5 rounds up to 5, so the grid is 11 places wide with place 0 at the
  // form's centre.
  const int reach = std::ceil(longest / side / 2);
  const int width = 2 * reach + 1;
  std::map<GridPlace, int> parts;
  for (int i = 0; i < width * width * width; ++i) {
    const GridPlace place = {i % width - reach, i / width / width - reach,
                             i / width % width - reach};
    // A cube stays when its middle is inside and at least one face neighbour's is not, which
    // leaves the outermost layer.
    if (!isInside(place) || std::ranges::all_of(Around(place, 1), isInside)) continue;
    // Colours alternate by height. Adding reach keeps the index from going negative: with reach 5
    // and 3 colours, y = -4 takes colour 1.
    const size_t color = (place[1] + reach) % form.colorCount();
    const Vec3 middle = middleOf(place);
    const int number = static_cast<int>(parts.size());
    // The size before AddCell is the index the new part will get.
    parts[place] = static_cast<int>(call.draft.parts.size());
    ModelPiece& piece = AddCell(call, number, middle, color);
    piece.mesh = Cube(side, bevel, form.CoatAt(middle, middle, color));
    for (int corner = 0; corner < 8; ++corner) {
      piece.hull.push_back((Vec3(corner % 2, corner / 2 % 2, corner / 4) - 0.5f) * side);
    }
  }
  if (parts.empty()) call.Fail("side", "is too large for the form");
  // A second pass, since a cube's later neighbours have no index while the first one runs.
  for (const auto& [place, part] : parts) {
    for (const GridPlace other : Around(place, 2)) {
      if (parts.contains(other)) call.draft.parts[part].piece.neighbours.push_back(parts[other]);
    }
  }
}

}  // namespace eggshelf::modelling
