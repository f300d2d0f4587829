/*
 * Prepares flat outlines for surfaces. Anticlockwise removes repeats and fixes the direction, on
 * which the others rely: edges need a length, and the right-hand side has to be the outside.
 * RoundCorners softens creases, MakeProfile adds normals, mitres and lengths, and Triangulate
 * fills an outline by cutting off ears. Corner gives the middle two the same view of open and
 * closed ends.
 */
#include "bake/model/surfaces/profile.h"

#include <numeric>

namespace eggshelf::modelling {
namespace {

// Edges that turn by more than 40 degrees meet in a crease.
constexpr float kCreaseCosine = 0.766f;
constexpr float kTiny = 1e-6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 RightOf(Vec2 edge) { return Normalized(Vec2(edge.y, -edge.x)); }

// The edges that arrive at a point and leave it. The ends of an open outline have one of them
// twice.
struct Corner {
  Corner(const std::vector<Vec2>& points, int index, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // A closed profile asks for one index past the end, which is the first point again.
    at = points[index % count];
    in = at - points[Wrap(index - 1, count)];
    out = points[Wrap(index + 1, count)] - at;
    if (!isClosed && index == 0) in = out;
    if (!isClosed && index == count - 1) out = in;
  }
  // At the ends of an open outline both edges are the same, so these are never creases.
  bool IsCrease() const { return glm::dot(RightOf(in), RightOf(out)) < kCreaseCosine; }

  Vec2 at{0}, in{0}, out{0};
};

bool IsEar(const std::vector<Vec2>& points, const std::vector<int>& left, std::array<int, 3> ear) {
  const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
  // Straight corners pass too; otherwise points along a flat side could never be cut off.
  if (Cross(b - a, c - b) < -kTiny * kTiny) return false;
  return std::ranges::none_of(left, [&](int other) {
    const Vec2 p = points[other];
    // Points on the two outline edges do not block the ear, but one on the new cut from c to a
    // does.
    return p != a && p != b && p != c && Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

}  // namespace

std::vector<Vec2> Anticlockwise(std::vector<Vec2> points, bool isClosed) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTiny; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (isClosed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  float area = 0;
  // Sums twice the signed area between the edges and the y axis. An open outline skips its closing
  // edge, as level lines to the axis and the axis itself would add nothing: (1, 0) to (1, 1) gives
  // 2, so it is kept as it is.
  for (size_t i = 0; i + !isClosed < points.size(); ++i) {
    const Vec2 from = points[i], to = points[(i + 1) % points.size()];
    area += (from.x + to.x) * (to.y - from.y);
  }
  if (area < 0) std::ranges::reverse(points);
  return points;
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, bool isClosed, float radius) {
  constexpr int kSteps = 4;
  // Less than half, so the roundings at both ends of an edge cannot meet.
  constexpr float kMostOfAnEdge = 0.48f;
  std::vector<Vec2> rounded;
  for (int i = 0; i < std::ssize(points); ++i) {
    const Corner corner(points, i, isClosed);
    if (radius <= 0 || !corner.IsCrease()) {
      rounded.push_back(corner.at);
      continue;
    }
    const auto reach = [&](Vec2 edge) {
      return edge * std::min(radius / glm::length(edge), kMostOfAnEdge);
    };
    for (int step = 0; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      // A quadratic curve with the old corner as its control point. With a radius of 0.1 on long
      // edges, it starts 0.1 before the corner, ends 0.1 after it and halfway is 0.025 back along
      // each edge.
      rounded.push_back(corner.at - reach(corner.in) * (1 - t) * (1 - t) +
                        reach(corner.out) * t * t);
    }
  }
  return rounded;
}

std::vector<ProfilePoint> MakeProfile(const std::vector<Vec2>& points, bool isClosed) {
  constexpr float kBluntestMitre = 0.25f;
  std::vector<ProfilePoint> profile;
  float length = 0;
  // The extra round for a closed outline adds the length of the closing edge, so `along` reaches 1
  // at the repeated point.
  for (int i = 0; i < std::ssize(points) + isClosed; ++i) {
    const Corner corner(points, i, isClosed);
    if (i > 0) length += glm::length(corner.in);
    const Vec2 before = RightOf(corner.in), after = RightOf(corner.out);
    // Dividing by one plus the cosine moves both edges out by one unit: a right angle gives (1,
    // 1). The floor takes over when the cosine falls below -0.75, and keeps sharp turns from
    // shooting far out.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kBluntestMitre);
    if (corner.IsCrease()) {
      // The pair shares place, mitre and length, so the surface stays joined while its shading
      // breaks.
      profile.push_back({corner.at, before, mitre, length});
      profile.push_back({corner.at, after, mitre, length});
    } else {
      // Weighted by length, so that a long flat side is shaded flat beside a small rounding.
      profile.push_back({corner.at, RightOf(corner.in + corner.out), mitre, length});
    }
  }
  for (ProfilePoint& point : profile) point.along /= length;
  return profile;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points) {
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // After a cut, the step skips the point that moved into the gap, which spreads the cuts around
  // the outline. An outline of n points gives n - 2 triangles.
  for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
    const size_t count = left.size();
    at %= count;
    const std::array ear = {left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    if (IsEar(points, left, ear)) {
      triangles.push_back(ear);
      left.erase(left.begin() + at);
      misses = 0;
    } else if (++misses > count) {
      // A whole round found no ear; the triangles so far are dropped too.
      return {};
    }
  }
  return triangles;
}

}  // namespace eggshelf::modelling
