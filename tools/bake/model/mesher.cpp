/*
 * Turns the solids of a draft into one triangle skin per part, in full and in light detail. The
 * `Mesher` first contours each visible solid on a fine grid. `Build` then searches for a
 * simplification error that brings the pieces within a triangle budget, joins them by part with
 * the decals and ready-made triangles, and darkens vertices that lie close to other surfaces. Both
 * details share the contours, and `Build` replaces these with simpler ones, so full detail has to
 * be built first.
 */
#include "bake/model/mesher.h"

#include <meshoptimizer.h>

#include "bake/model/contour.h"
#include "bake/model/painting.h"
#include "bake/model/recipe.h"

namespace eggshelf::modelling {
namespace {

// All as shares of the model's size.
constexpr float kFinestError = 0.0002f;
constexpr float kCoarsestError = 0.05f;
// A piece this small is left out of the light form: in a model of size 2, one up to 0.07 long.
constexpr float kSmallestLightPiece = 0.035f;
constexpr float kShadeReach = 0.11f;
// Simplifying a puffed-up copy spends triangles where the normals turn, which keeps highlights
// round and thin things whole.
constexpr float kPuff = 0.012f;

// Points into the draft, which must outlive the mesher.
struct Piece {
  const Solid* solid;
  Contour contour;
};

// `error` and `puff` are in the model's units, and `fewest` counts triangles. The skin needs at
// least one vertex. The puffed points only steer the choice of triangles; the vertices that remain
// keep their own positions.
Skin Simplify(const Skin& skin, float error, float puff, size_t fewest) {
  std::vector<Vec3> points;
  for (const Skin::Vertex& vertex : skin.vertices) {
    points.push_back(vertex.position + vertex.normal * puff);
  }
  // meshoptimizer takes its error relative to the mesh's size, so the error is divided by that
  // size.
  const float scale = meshopt_simplifyScale(&points[0].x, points.size(), sizeof(Vec3));
  Skin simple = skin;
  simple.indices.resize(meshopt_simplify(
      simple.indices.data(), skin.indices.data(), skin.indices.size(), &points[0].x, points.size(),
      sizeof(Vec3), std::min(fewest * 3, skin.indices.size()), error / scale, 0, nullptr));
  simple.DropUnusedVertices();
  return simple;
}

// A flat face keeps its own normal at its corners, though they lie on the rounding next to it.
void FlattenFaces(Skin& skin, const Field& field, float step) {
  // Cross products give twice a triangle's area, so a face has to cover more than 8 grid cells to
  // count. With a step of 0.1 the limit is 0.16.
  std::vector<float> largest(skin.vertices.size(), 16.f * step * step);
  for (size_t i = 0; i < skin.indices.size(); i += 3) {
    const auto at = [&](int corner) { return skin.vertices[skin.indices[i + corner]].position; };
    const float area = glm::length(glm::cross(at(1) - at(0), at(2) - at(0)));
    if (area < 16.f * step * step) continue;
    const Vec3 middle = (at(0) + at(1) + at(2)) / 3.f;
    const Vec3 normal = field.Normal(middle, step / 4.f);
    const auto agrees = [&](int corner) {
      // Compares the normals halfway to each corner with the middle one. The limit allows about a
      // quarter of a degree, so curved faces drop out.
      return glm::dot(field.Normal((middle + at(corner)) / 2.f, step / 4.f), normal) > 0.99999f;
    };
    if (!agrees(0) || !agrees(1) || !agrees(2)) continue;
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t index = skin.indices[i + corner];
      // A vertex shared by several flat faces takes the normal of the largest.
      if (area > largest[index]) skin.vertices[index].normal = normal;
      largest[index] = std::max(largest[index], area);
    }
  }
}

class Mesher {
 public:
  explicit Mesher(const Draft& draft) : draft_(draft) {
    Extent extent;
    for (const Solid& solid : draft.solids) {
      // Paint, solids without a coat and dropped parts get no mesh and don't count towards the
      // model's size.
      if (solid.isPaint || solid.coating.coat.IsNone() || draft.parts[solid.part].isDropped)
        continue;
      pieces_.push_back({&solid, {}});
      extent.Add(solid.field.extent);
    }
    if (!extent.IsEmpty()) size_ = extent.Longest();
    // Needs the size, so it can't join the loop above.
    for (Piece& piece : pieces_) {
      piece.contour = FindContour(piece.solid->field, size_);
      if (piece.contour.skin.indices.empty()) {
        const Statement line{piece.solid->file, piece.solid->line, {}, {}, {}, {}};
        line.Fail("piece", "is too thin, or nothing is left of it after its cuts");
      }
    }
  }

  // Looks for the one error, shared by all pieces, that meets the budget.
  std::vector<Skin> Build(Detail detail, int budget) {
    constexpr int kMostTries = 7;
    // Decals and ready-made triangles can't be simplified, so they come off the budget. The pieces
    // still get at least 40% of it: with a budget of 4000 and 3000 fixed they get 1600, and the
    // total goes over.
    const size_t fixed = Count(Assemble({}, detail));
    const float wanted = std::max<float>(budget - static_cast<float>(fixed), budget * 0.4f);
    // The first guess shrinks as the budget grows: 3000 triangles start at 0.001 of the size.
    float error = std::max(kFinestError, 3.f / wanted) * size_;
    // The tries start from this half-way form, not from the whole grid.
    for (Piece& piece : pieces_) {
      piece.contour.skin = Simplify(piece.contour.skin, error * 0.2f, kPuff * size_, 100);
    }
    std::vector<Skin> skins;
    float tooFine = kFinestError * size_, coarseEnough = kCoarsestError * size_;
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
      std::vector<Skin> tried;
      for (const Piece& piece : pieces_) tried.push_back(Finished(piece, detail, error));
      const size_t count = Count(tried);
      const float excess = count / wanted;
      // A try that fits wins; while none has, the one with the fewest triangles is kept.
      const bool isBetter =
          skins.empty() || excess <= 1.f || (Count(skins) > wanted && count < Count(skins));
      if (isBetter) skins = std::move(tried);
      if (excess <= 1.f && (excess > 0.92f || error == tooFine)) break;
      (excess > 1.f ? tooFine : coarseEnough) = error;
      // Assumes that the count falls in proportion to the error and aims at 96% of the budget, so
      // an excess of 1.92 doubles the error.
      error *= excess / 0.96f;
      // A guess outside the known bounds gives way to their geometric mean, which suits a range
      // whose ends lie a factor of 250 apart.
      if (error <= tooFine || error >= coarseEnough) error = std::sqrt(tooFine * coarseEnough);
    }
    std::vector<Skin> parts = Assemble(skins, detail);
    // Shading waits for the joined parts, so decals are shaded too and the tries don't pay for it.
    for (size_t part = 0; part < parts.size(); ++part) Shade(parts[part], part);
    return parts;
  }

 private:
  static size_t Count(const std::vector<Skin>& skins) {
    size_t count = 0;
    for (const Skin& skin : skins) count += skin.TriangleCount();
    return count;
  }

  bool IsShown(const Solid& solid, Detail detail) const {
    return detail == Detail::Full ||
           (!solid.isFine && solid.field.extent.Longest() > kSmallestLightPiece * size_);
  }

  Skin Finished(const Piece& piece, Detail detail, float error) const {
    const Solid& solid = *piece.solid;
    // The empty skin keeps the list in step with `pieces_`, which `Assemble` relies on.
    if (!IsShown(solid, detail)) return {};
    const bool isFull = detail == Detail::Full;
    // A small piece shows its corners sooner than a large one.
    const float share =
        std::clamp(std::sqrt(solid.field.extent.Longest() / size_ * 2.5f), 0.5f, 1.f);
    // A piece of 0.4 of the model's size or more gets the full error; one of 0.1 or less gets
    // half.
    Skin skin = Simplify(piece.contour.skin, error * share, kPuff * size_, isFull ? 24 : 12);
    if (isFull) FlattenFaces(skin, solid.field, piece.contour.cell);
    DropHidden(skin, solid, detail, error);
    return Paint(std::move(skin), solid, draft_, detail, error * (isFull ? 0.35f : 1.2f));
  }

  // Removes triangles whose corners and centre all lie deeper than twice the error inside one
  // other piece. The margin allows for both surfaces having shifted in simplification.
  void DropHidden(Skin& skin, const Solid& solid, Detail detail, float error) const {
    for (const Piece& piece : pieces_) {
      const Solid& cover = *piece.solid;
      if (&cover == &solid || !IsShown(cover, detail) || cover.coating.coat.color.a < 1.f) continue;
      // In full detail a piece is hidden only by others of its own part; in light detail any part
      // can cover it.
      if (detail == Detail::Full && cover.part != solid.part) continue;
      const auto isCovered = [&](const Vec3& point) {
        // The box test is cheap and spares most points the full field.
        return cover.field.extent.Distance(point) == 0.f &&
               cover.field.Distance(point) < -2 * error;
      };
      std::vector<bool> covered;
      for (const Skin::Vertex& vertex : skin.vertices)
        covered.push_back(isCovered(vertex.position));
      std::vector<uint32_t> kept;
      for (size_t i = 0; i < skin.indices.size(); i += 3) {
        const uint32_t a = skin.indices[i], b = skin.indices[i + 1], c = skin.indices[i + 2];
        const Vec3 sum =
            skin.vertices[a].position + skin.vertices[b].position + skin.vertices[c].position;
        if (covered[a] && covered[b] && covered[c] && isCovered(sum / 3.f)) continue;
        kept.insert(kept.end(), {a, b, c});
      }
      skin.indices = std::move(kept);
    }
  }

  std::vector<Skin> Assemble(const std::vector<Skin>& skins, Detail detail) const {
    std::vector<Skin> parts(draft_.parts.size());
    for (size_t i = 0; i < skins.size(); ++i) parts[pieces_[i].solid->part].Append(skins[i]);
    for (const Decal& decal : draft_.decals) {
      parts[decal.part].Append(detail == Detail::Full ? decal.full : decal.light);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      parts[i].Append(draft_.parts[i].readyMade);
      // The slot stays, so that indices still match the draft's parts.
      if (draft_.parts[i].isDropped) parts[i] = {};
    }
    return parts;
  }

  // Probes a cone of points over each vertex: the more of them lie in something, the darker it is.
  void Shade(Skin& skin, int part) const {
    constexpr int kProbes = 12;
    constexpr float kGoldenAngle = 2.39996f;
    constexpr float kDarkest = 0.7f;
    const float reach = kShadeReach * size_;
    std::vector<Vec3> probes;
    for (int i = 0; i < kProbes; ++i) {
      const float distance = reach * (0.25f + 0.75f * i / (kProbes - 1));
      // With z at 1 and a unit circle, the probes lie 45 degrees off the normal.
      const Vec3 direction(std::cos(kGoldenAngle * i), std::sin(kGoldenAngle * i), 1.f);
      probes.push_back(glm::normalize(direction) * distance);
    }
    for (Skin::Vertex& vertex : skin.vertices) {
      const glm::mat3 turn = glm::mat3_cast(FromToRotation(kForward, vertex.normal));
      float blocked = 0.f;
      for (const Vec3& probe : probes) {
        // The softness is smaller than the probe's height, so a flat surface doesn't darken
        // itself: at height z the ramp gives 0.5 - 0.5 / 0.55, which is below 0.
        blocked += Blocking(vertex.position + turn * probe, probe.z * 0.55f, part);
      }
      vertex.occlusion = std::min(1.3f * blocked / kProbes, kDarkest);
    }
  }

  float Blocking(const Vec3& point, float softness, int part) const {
    float most = 0.f;
    for (const Piece& piece : pieces_) {
      const Field& field = piece.solid->field;
      // Beyond this distance the ramp below would give 0 anyway.
      if (field.extent.Distance(point) > softness) continue;
      const float weight = piece.solid->part == part ? 1.f : draft_.sharedShade;
      if (weight <= most) continue;
      // Rises from 0 at `softness` outside, through 0.5 on the surface, to 1 at `softness` inside.
      // Taking the most rather than the sum keeps overlapping pieces from counting twice.
      most = std::max(most, weight * Clamp01(0.5f - 0.5f * field.Distance(point) / softness));
    }
    return most;
  }

  const Draft& draft_;
  std::vector<Piece> pieces_;
  float size_ = 1.f;
};

}  // namespace

Skins MeshDraft(const Draft& draft) {
  Mesher mesher(draft);
  Skins skins;
  skins.full = mesher.Build(Detail::Full, draft.triangles);
  // Without a light budget there is still one empty skin per part, so both lists have the same
  // length.
  skins.light = draft.lightTriangles > 0 ? mesher.Build(Detail::Light, draft.lightTriangles)
                                         : std::vector<Skin>(draft.parts.size());
  return skins;
}

}  // namespace eggshelf::modelling
