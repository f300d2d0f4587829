/*
 * Builds triangles with texture coordinates from recipe fields: shapes swept about the y axis,
 * sheets, slabs, blocks and pipes. Each Make function reads its own fields, fills a Skin, mostly
 * by giving AddLattice a formula for the vertex at a column and row, and ends in Deliver. That
 * reads the shared fields, colours the vertices by height and adds the skin to the call. Outlines
 * from the recipe first pass through ReadRoundedOutline and MakeProfile, which give the points
 * their normals and mitres.
 */
#include "bake/model/surfaces/surfaces.h"

#include "bake/model/outlines.h"
#include "bake/model/surfaces/fields.h"
#include "bake/model/surfaces/lattice.h"
#include "bake/model/surfaces/profile.h"

namespace eggshelf::modelling {
namespace {

// Steps must not be 0: counts are read with a minimum of 1, and MakeSlab tests its own first.
float Share(int step, int steps) { return static_cast<float>(step) / steps; }

// Two numbers given by name; one stands for both.
Vec2 ReadPair(Call& call, const std::string& name, Vec2 fallback) {
  // A single number fills all four places of a Value, so 2 reads as (2, 2) with no special case.
  const std::optional<Value> value = call.Named(name);
  if (!value) return fallback;
  if (value->kind != Value::Kind::Numbers || value->count > 2) call.Fail(name, "wants two numbers");
  return value->numbers;
}

// Reads the fields that all surfaces have, and hands the triangles over.
void Deliver(Call& call, Skin skin) {
  if (!call.context.prefix.empty()) call.Fail(call.context.prefix, "works on blended shapes only");
  if (skin.indices.empty()) call.Fail("outline", "encloses nothing");
  // Must come before the extent is measured, or stray vertices would stretch the height range of
  // the coating.
  skin.DropUnusedVertices();
  const Coating coating = call.TakeCoating();
  const Vec2 tiles = ReadPair(call, "tiles", Vec2(1));
  Extent extent;
  for (const Skin::Vertex& vertex : skin.vertices) extent.Add(vertex.position);
  for (Skin::Vertex& vertex : skin.vertices) {
    // The low end is moved down a little so that a flat skin, such as a disc at y = 0, still has a
    // range above zero.
    vertex.coat = coating.At(vertex.position.y, extent.low.y - 1e-4f, extent.high.y);
    vertex.uv *= tiles;
  }
  // The flip comes first, so with both flags the copy faces the other way and the skin still shows
  // on both sides.
  if (call.Flag("inside")) skin = Flipped(std::move(skin));
  if (call.Flag("twosided")) skin.Append(Flipped(skin));
  // A piece of colour none adds nothing, but its fields have been read by now, so faults in them
  // are still reported.
  if (!coating.coat.IsNone()) call.AddSkin(std::move(skin));
}

// Sweeps a profile about y. The front is at 0 degrees and in the middle of the picture.
Skin Sweep(Call& call, const std::vector<ProfilePoint>& profile, int usualSegments) {
  const Vec2 arc = ReadPair(call, "arc", {-180, 180});
  // A quarter turn takes a quarter of the usual segments, 10 of 40; more than a full turn counts
  // as one.
  const int usual = std::ceil(usualSegments * std::min(std::abs(arc.y - arc.x) / 360, 1.f));
  const int segments = ReadCount(call, "segments", usual, 1);
  Skin skin;
  AddLattice(skin, segments + 1, profile.size(), [&](int column, int row) {
    const float degrees = glm::mix(arc.x, arc.y, Share(column, segments));
    // Wrapping brings -180 and 180 to the same angle, so the seam closes exactly, while u uses the
    // unwrapped degrees and runs from 0 to 1.
    const float radians = Repeat(degrees, 360) * kDegToRad;
    const Vec3 outward(std::sin(radians), 0, -std::cos(radians));
    const ProfilePoint& point = profile[row];
    // At a rounded pole the columns meet in one point and must agree on a normal, so it is set
    // straight up or down. A slanted normal, as at a cone's tip, is kept.
    const bool isPole = std::abs(point.position.x) < 1e-5f && std::abs(point.normal.y) > 0.9f;
    const Vec2 normal = isPole ? Vec2(0, glm::sign(point.normal.y)) : point.normal;
    return Skin::Vertex{.position = outward * point.position.x + kUp * point.position.y,
                        .normal = outward * normal.x + kUp * normal.y,
                        .uv = {degrees / 360 + 0.5f, point.along}};
  });
  return skin;
}

std::vector<Vec2> ReadRoundedOutline(Call& call, bool isClosed) {
  const int steps = ReadCount(call, "steps", 4, 1, 32);
  const auto points = Anticlockwise(ReadOutline(call).Points(steps, isClosed), isClosed);
  // The flag counts as 1: an open line needs two points, a closed one three.
  if (points.size() < 2u + isClosed) call.Fail("outline", "has too few points");
  return RoundCorners(points, isClosed, call.Option("round", 0));
}

// Lays the picture over the front view.
void ProjectUvs(Skin& skin, Vec2 low, Vec2 high) {
  for (Skin::Vertex& vertex : skin.vertices) {
    // Low maps to 0 and high to 1: between -2 and 2, a point at 1 gets 0.75.
    vertex.uv = (Vec2(vertex.position) - low) / (high - low);
  }
}

// The same bend as that of the blended shapes: z moves by a * x * x + b * y * y.
void Bend(Skin& skin, Vec2 bend) {
  for (Skin::Vertex& vertex : skin.vertices) {
    const Vec2 at(vertex.position);
    vertex.position.z += glm::dot(bend, at * at);
    // The normal tilts by the slope 2 * a * x: with a = 0.5 and x = 1, (0, 0, -1) becomes (1, 0,
    // -1) before it is normalized.
    vertex.normal = Normalized(vertex.normal - Vec3(2.f * bend * at * vertex.normal.z, 0));
  }
}

void AddSlabFaces(Call& call, Skin& skin, const std::vector<ProfilePoint>& profile, float depth,
                  float bevel) {
  std::vector<Vec2> outline, inset;
  for (const ProfilePoint& point : profile) {
    // Repeated positions are kept once, so the triangulation meets no edge without length.
    if (std::ranges::count(outline, point.position) > 0) continue;
    outline.push_back(point.position);
    inset.push_back(point.position - point.mitre * bevel);
  }
  // A bevel wider than a rounded corner folds the inset outline over itself there.
  auto triangles = Triangulate(inset);
  // Triangles from either list fit the inset points, because both lists are filled in step and
  // share their indices.
  if (triangles.empty()) triangles = Triangulate(outline);
  if (triangles.empty()) call.Fail("outline", "crosses itself");
  for (const float side : {-1.f, 1.f}) {
    const uint32_t first = skin.vertices.size();
    for (Vec2 point : inset) skin.vertices.push_back({{point, side * depth}, {0, 0, side}});
    for (const auto& [a, b, c] : triangles) {
      AddFacingTriangle(skin, first + a, first + b, first + c);
    }
  }
}

// The beads of a pipe with a half ball at each end; w is the radius.
std::vector<Vec4> WithRoundEnds(std::vector<Vec4> beads, int steps) {
  // Each pass extends the back of the list and then reverses it, so two passes round both ends and
  // restore the order. At least two beads are needed for a direction.
  for (int end = 0; end < 2; ++end) {
    const Vec4 last = beads.back();
    const Vec3 onward = Normalized(Vec3(last - beads[beads.size() - 2]));
    for (int step = 1; step <= steps; ++step) {
      // With two steps the beads lie 0.71 and 1 radius onward, with radii of 0.71 and 0 times the
      // last. The tip is set to exactly 0 because MakePipe tests for it.
      const float angle = kPi / 2 * Share(step, steps);
      beads.emplace_back(Vec3(last) + onward * last.w * std::sin(angle),
                         step == steps ? 0 : last.w * std::cos(angle));
    }
    std::ranges::reverse(beads);
  }
  return beads;
}

}  // namespace

void MakeEgg(Call& call) {
  const EggForm egg = ReadEggForm(call);
  const Vec2 span = ReadPair(call, "span", {0, 1});
  const int usual = std::ceil(28 * std::min(std::abs(span.y - span.x), 1.f));
  const int rings = ReadCount(call, "rings", usual, 1);
  std::vector<ProfilePoint> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    constexpr float kNudge = 0.01f;
    const float along = glm::mix(span.x, span.y, Share(ring, rings));
    // The difference of two points just either side gives the tangent; a quarter turn of it is the
    // normal. The mitre stays empty, as Sweep does not read it.
    const Vec2 tangent = egg.Profile(along * kPi + kNudge) - egg.Profile(along * kPi - kNudge);
    profile.push_back(
        {egg.Profile(along * kPi), Normalized(Vec2(tangent.y, -tangent.x)), {}, along});
  }
  Deliver(call, Sweep(call, profile, 40));
}

void MakeRevolve(Call& call) {
  const bool isClosed = call.Flag("closed");
  Deliver(call, Sweep(call, MakeProfile(ReadRoundedOutline(call, isClosed), isClosed), 32));
}

void MakeDisc(Call& call) {
  const float radius = call.Positive("radius");
  const float hole = ReadWithin(call, "hole", 0, 0, radius);
  // An open profile of two points at height 0, swept from rim to hole; with no hole it ends on the
  // axis.
  Skin skin = Sweep(call, MakeProfile({{radius, 0}, {hole, 0}}, false), 32);
  for (Skin::Vertex& vertex : skin.vertices) {
    // Replaces the coordinates of the sweep by a view along y: with radius 2, x = 1 gives 0.75.
    vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * radius) + 0.5f;
  }
  Deliver(call, std::move(skin));
}

void MakeSheet(Call& call) {
  const Vec2 half(call.Size("size"));
  const Vec2 bend = ReadPair(call, "bend", Vec2(0));
  const bool isLeaf = call.Flag("leaf");
  // A flat sheet needs one cell; a bend needs columns or rows to show its curve, and a leaf needs
  // rows for its outline.
  const int columns = ReadCount(call, "columns", bend.x != 0 ? 6 : 1, 1);
  const int rows = ReadCount(call, "rows", bend.y != 0 || isLeaf ? 10 : 1, 1);
  Skin skin;
  AddLattice(skin, columns + 1, rows + 1, [&](int column, int row) {
    Vec2 at = 2.f * Vec2(Share(column, columns), Share(row, rows)) - 1.f;
    if (isLeaf) {
      // The sine crowds rows towards the tips, where the width changes fastest: 0.5 moves to 0.71,
      // where the leaf has about 0.59 of its width.
      at.y = std::sin(at.y * kPi / 2);
      at.x *= std::pow(std::max(1 - at.y * at.y, 0.f), 0.75f);
    }
    return Skin::Vertex{{at * half, 0}, kBack};
  });
  ProjectUvs(skin, -half, half);
  Bend(skin, bend);
  Deliver(call, std::move(skin));
}

void MakeSlab(Call& call) {
  const float depth = ReadWithin(call, "depth", 0.05f, 0, 1000);
  const float bevel = ReadWithin(call, "bevel", std::min(depth / 2, 0.04f), 0, depth);
  const std::vector<ProfilePoint> profile = MakeProfile(ReadRoundedOutline(call, true), true);
  const int steps = bevel > 0 ? 2 : 0;
  Skin skin;
  // With two steps, the six rows lie 2, 1, 0, 0, 1, 2 steps from the rim. The middle two bound the
  // straight wall, and the outermost meet the inset points of AddSlabFaces.
  AddLattice(skin, profile.size(), 2 * (steps + 1), [&](int column, int row) {
    const float side = row <= steps ? -1 : 1;
    const int stepsFromRim = row <= steps ? steps - row : row - steps - 1;
    const float angle = steps > 0 ? kPi / 2 * Share(stepsFromRim, steps) : 0;
    const ProfilePoint& point = profile[column];
    return Skin::Vertex{{point.position - point.mitre * bevel * (1 - std::cos(angle)),
                         side * (depth - bevel * (1 - std::sin(angle)))},
                        {point.normal * std::cos(angle), side * std::sin(angle)}};
  });
  AddSlabFaces(call, skin, profile, depth, bevel);
  Extent extent;
  for (const ProfilePoint& point : profile) extent.Add(Vec3(point.position, 0));
  ProjectUvs(skin, extent.low, extent.high);
  Deliver(call, std::move(skin));
}

void MakeBlock(Call& call) {
  const Vec3 half = call.Size("size");
  const float thinnest = std::min({half.x, half.y, half.z});
  // The size is in half lengths, so a bevel as large as the thinnest one rounds that direction
  // completely.
  const float bevel = ReadWithin(call, "bevel", std::min(thinnest / 2, 0.05f), 0, thinnest);
  Deliver(call, BevelledBlock(half, bevel, ReadCount(call, "steps", 1, 1, 8)));
}

void MakePipe(Call& call) {
  const int sides = ReadCount(call, "segments", 10, 3);
  const int steps = ReadCount(call, "steps", 4, 1, 32);
  const std::vector<Vec4> beads =
      WithRoundEnds(Spline(ReadBeads(call), steps, false), std::max(2, sides / 4));
  const int last = static_cast<int>(beads.size()) - 1;
  // The cross-section is carried along without twisting.
  Quat facing = kNoRotation;
  Skin skin;
  AddLattice(skin, sides + 1, last + 1, [&](int column, int row) {
    const Vec4 change = beads[std::min(row + 1, last)] - beads[std::max(row - 1, 0)];
    const Vec3 onward = Normalized(Vec3(change));
    // Turned once per row by the smallest rotation from the row before. This relies on AddLattice
    // visiting rows in order, with column 0 first.
    if (column == 0) facing = glm::normalize(FromToRotation(facing * kUp, onward) * facing);
    // The last column wraps to angle 0, so the seam has no gap, while its u is still 1.
    const float angle = 2 * kPi * Share(column % sides, sides);
    const Vec3 outward = facing * Vec3(-std::sin(angle), 0, std::cos(angle));
    // At a tip the girth is 0, which leaves a normal straight along the pipe. Elsewhere it leans
    // with the change of radius: one unit wider per unit of length tilts it back by 45 degrees.
    const float girth = beads[row].w > 0 ? glm::length(Vec3(change)) : 0;
    return Skin::Vertex{.position = Vec3(beads[row]) + outward * beads[row].w,
                        .normal = Normalized(outward * girth - onward * change.w),
                        .uv = {Share(column, sides), Share(row, last)}};
  });
  Deliver(call, std::move(skin));
}

}  // namespace eggshelf::modelling
