/*
 * Cuts a skin along the borders of its solid's paints and colours each side. For each paint in
 * turn, Apply measures how deep the vertices lie in it, refines triangles near a curved border,
 * cuts those that still cross it and claims the ones inside, so a later paint covers an earlier
 * one. Finish then builds the coloured skin. vertices_ and depths_ share their indices, and marks
 * last only until the next split.
 */
#include "bake/model/painting.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace eggshelf::modelling {
namespace {

uint64_t PairKey(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }
// The key is the same in both directions, so both triangles on an edge find its mark and are split
// at the same vertex. Otherwise a gap could open between them.
uint64_t EdgeKey(uint32_t a, uint32_t b) { return PairKey(std::min(a, b), std::max(a, b)); }

class Painter {
 public:
  Painter(Skin skin, const Solid& solid, float tolerance)
      : solid_(solid), tolerance_(tolerance), vertices_(std::move(skin.vertices)) {
    for (size_t i = 0; i < skin.indices.size(); i += 3) {
      // A paint of -1 stands for the solid's own coat. Apply replaces it with an index into
      // draft.solids.
      triangles_.push_back({{skin.indices[i], skin.indices[i + 1], skin.indices[i + 2]}, -1});
    }
  }

  void Apply(const Field& paint, int index) {
    constexpr int kMostRefinements = 12;
    paint_ = &paint;
    depths_.clear();
    for (const Skin::Vertex& vertex : vertices_) depths_.push_back(DepthAt(vertex.position));
    for (Triangle& triangle : triangles_) triangle.isSettled = false;
    // The round is tested before the marking, so no marks are made that this loop would leave
    // unsplit.
    for (int round = 0; round < kMostRefinements && MarkCoarseEdges(); ++round) SplitMarkedEdges();
    MarkCrossings();
    SplitMarkedEdges();
    for (Triangle& triangle : triangles_) {
      const auto [a, b, c] = triangle.corners;
      // The cuts lie at depth 0, so a triangle's corners are no longer on both sides of the line
      // and the sign of the sum tells which side it is on.
      if (depths_[a] + depths_[b] + depths_[c] < 0.f) triangle.paint = index;
    }
  }

  // Each colour gets its own copies of the vertices on a line.
  Skin Finish(const Draft& draft) const {
    Skin skin;
    std::unordered_map<uint64_t, uint32_t> copies;
    for (const Triangle& triangle : triangles_) {
      const Solid& owner = triangle.paint < 0 ? solid_ : draft.solids[triangle.paint];
      for (const uint32_t corner : triangle.corners) {
        const auto [copy, isNew] =
            copies.emplace(PairKey(corner, triangle.paint), skin.vertices.size());
        if (isNew) {
          Skin::Vertex& vertex = skin.vertices.emplace_back(vertices_[corner]);
          vertex.coat = owner.CoatAt(vertex.position);
        }
        skin.indices.push_back(copy->second);
      }
    }
    return skin;
  }

 private:
  struct Triangle {
    std::array<uint32_t, 3> corners;
    int paint;
    bool isSettled = false;
  };

  // Near the line it is measured on the true surface, so that flat facets put no kinks into it.
  float DepthAt(const Vec3& point) const {
    const float depth = paint_->Distance(point);
    const float reach = tolerance_ * 20.f;
    return std::abs(depth) > reach ? depth : paint_->Distance(solid_.field.Settle(point, reach));
  }

  Vec3 Between(uint32_t a, uint32_t b, float share) const {
    return glm::mix(vertices_[a].position, vertices_[b].position, share);
  }

  void MarkEdge(uint32_t a, uint32_t b, float share, float depth) {
    // The mark stores the index of the vertex added below. An edge that is marked already keeps
    // its first vertex.
    if (!marked_.emplace(EdgeKey(a, b), vertices_.size()).second) return;
    const Vec3 point = Between(a, b, share);
    const Vec3 normal = glm::mix(vertices_[a].normal, vertices_[b].normal, share);
    vertices_.push_back({point, Normalized(normal)});
    depths_.push_back(depth);
  }

  // Marks the worst edge of each triangle through which the line may run without being straight.
  bool MarkCoarseEdges() {
    for (Triangle& triangle : triangles_) {
      // A triangle keeps its verdict until it is split or another paint starts, so later rounds
      // measure only the new pieces.
      if (std::exchange(triangle.isSettled, true)) continue;
      float low = depths_[triangle.corners[0]], high = low, worst = 0.f, worstDepth = 0.f;
      int worstEdge = 0;
      for (int edge = 0; edge < 3; ++edge) {
        const uint32_t a = triangle.corners[edge], b = triangle.corners[(edge + 1) % 3];
        const float middle = DepthAt(Between(a, b, 0.5f));
        low = std::min({low, middle, depths_[a]});
        high = std::max({high, middle, depths_[a]});
        const float error = std::abs(middle - (depths_[a] + depths_[b]) / 2.f);
        if (error > worst) std::tie(worst, worstDepth, worstEdge) = std::tuple(error, middle, edge);
      }
      // `worst` is how far a depth strays from the straight blend of its edge's ends. Ends of 0.1
      // and 0.3 with 0.15 between them give 0.05. If no depth measured is below 0.1, the line is
      // taken to miss the triangle, which stays whole.
      if (worst < tolerance_ || low > worst || high < -worst) continue;
      MarkEdge(triangle.corners[worstEdge], triangle.corners[(worstEdge + 1) % 3], 0.5f,
               worstDepth);
    }
    return !marked_.empty();
  }

  void MarkCrossings() {
    for (const Triangle& triangle : triangles_) {
      for (int edge = 0; edge < 3; ++edge) {
        const uint32_t a = triangle.corners[edge], b = triangle.corners[(edge + 1) % 3];
        // An edge is marked only by the triangle that runs it from inside to outside. This relies
        // on a closed skin with consistent winding, where the neighbour runs the same edge the
        // other way.
        if (depths_[a] >= 0.f || depths_[b] <= 0.f) continue;
        Vec2 inside(0.f, depths_[a]), outside(1.f, depths_[b]);
        const auto crossing = [&] {
          // Depths of -1 and 3 put the crossing at a quarter of the edge. Each guess below
          // replaces the end on its own side, so inside stays below 0, outside does not, and the
          // divisor cannot be 0.
          return glm::mix(inside.x, outside.x, inside.y / (inside.y - outside.y));
        };
        for (int step = 0; step < 3; ++step) {
          const Vec2 guess(crossing(), DepthAt(Between(a, b, crossing())));
          (guess.y < 0.f ? inside : outside) = guess;
        }
        MarkEdge(a, b, crossing(), 0.f);
      }
    }
  }

  void SplitMarkedEdges() {
    for (size_t i = 0; i < triangles_.size(); ++i) {
      for (int edge = 0; edge < 3; ++edge) {
        // Fetched anew for each edge, since push_back may move the triangles.
        const auto& corners = triangles_[i].corners;
        const auto middle = marked_.find(EdgeKey(corners[edge], corners[(edge + 1) % 3]));
        if (middle == marked_.end()) continue;
        triangles_[i].isSettled = false;
        Triangle half = triangles_[i];
        // With vertex 7 on its first edge, {0, 1, 2} becomes {0, 7, 2} and {7, 1, 2}, which keeps
        // the winding. The half goes to the end of the list, where the outer loop reaches it and
        // cuts its other marked edges.
        half.corners[edge] = triangles_[i].corners[(edge + 1) % 3] = middle->second;
        triangles_.push_back(half);
      }
    }
    marked_.clear();
  }

  const Solid& solid_;
  float tolerance_;
  std::vector<Skin::Vertex> vertices_;
  std::vector<Triangle> triangles_;
  const Field* paint_ = nullptr;
  std::vector<float> depths_;                      // of each vertex; negative inside the paint
  std::unordered_map<uint64_t, uint32_t> marked_;  // edge to the vertex that splits it
};

}  // namespace

Skin Paint(Skin skin, const Solid& solid, const Draft& draft, Detail detail, float tolerance) {
  Painter painter(std::move(skin), solid, tolerance);
  for (const int index : solid.paints) {
    const Solid& paint = draft.solids[index];
    if (detail == Detail::Full || !paint.isFine) painter.Apply(paint.field, index);
  }
  return painter.Finish(draft);
}

}  // namespace eggshelf::modelling
