/*
 * Cuts flat patterns for dots, patches and lines and drapes them over the draft's solids. The Make
 * functions read their arguments, then hand AddDecal a maker that gives a pattern for a grade.
 * AddDecal finds the solid to lie on, runs the maker for the full mesh and, where wanted, again
 * for the light one, and passes the results through Drape and Lift. Decals stack in the order of
 * their statements, since call.draft.decals tells a new one what already lies there.
 * FrameOnSurface casts the same kind of ray to set a frame on a solid.
 */
#include "bake/model/decals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "bake/model/outlines.h"

namespace eggshelf::modelling {
namespace {

// How finely a decal is cut and how far it floats, in the model's units.
struct Grade {
  float outlineError;
  float longestEdge;
  float firstLift;
  float layerLift;
  float mostSag;   // the most that a decal is raised to make up for its flat triangles
  float smallest;  // a decal narrower than this is left out
};

constexpr float kPrintGloss = 0.15f;
// A light decal swells less, so that it stays under the coarse ones that lie on it.
constexpr float kLightSwelling = 0.4f;
// Fields in order: outlineError, longestEdge, firstLift, layerLift, mostSag, smallest. The light
// mesh has longer edges, so it cuts deeper into curved ground and needs the larger lifts.
constexpr Grade kFull = {0.0006f, 0.075f, 0.002f, 0.0015f, 0.012f, 0.f};
constexpr Grade kLight = {0.009f, 0.2f, 0.006f, 0.004f, 0.012f, 0.035f};

// A decal before draping: x and y in its frame, and in z how far it swells.
struct Pattern {
  // A skin draped from this keeps the same numbering: its vertex i comes from point i. Lift relies
  // on that.
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
};

// Takes the grade in the frame's own units.
using PatternMaker = std::function<Pattern(const Grade&)>;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// The field belongs to a solid in call.draft.solids, so a hit must not outlive a change to that
// list. Null means that nothing was hit.
struct Hit {
  float distance = 0.f;
  const Field* field = nullptr;
};

// Starts `reach` in front of the point and looks along the frame's z. The direction has length 1,
// so distances along the ray are in the model's units even when the frame is scaled.
Ray RayThrough(const Call& call, const Mat4& frame, const Vec2& at) {
  // Once on a surface, rays start close by, so that nothing further in front catches them.
  const float reach = call.context.isOnSurface ? 0.15f : 40.f;
  const Vec3 direction = glm::normalize(Vec3(frame[2]));
  return {Vec3(frame * Vec4(at, 0.f, 1.f)) - direction * reach, direction};
}

// The current part's pieces come first: a hat or a hand in front does not catch a face.
Hit FirstSolid(const Call& call, const char* field, const Ray& ray) {
  // Other parts get their turn only when the current part has nothing on the ray, even if they are
  // nearer.
  for (const bool ownPart : {true, false}) {
    Hit first;
    for (const Solid& solid : call.draft.solids) {
      if (solid.isPaint || solid.coating.coat.IsNone()) continue;
      if ((solid.part == call.context.part) != ownPart) continue;
      if (call.draft.parts[solid.part].isDropped) continue;
      const std::optional<float> distance = solid.field.Cast(ray.origin, ray.direction);
      if (distance && (!first.field || *distance < first.distance))
        first = {*distance, &solid.field};
    }
    if (first.field) return first;
  }
  call.Fail(field, "there is no surface at that place");
}

// Where the ray meets the field. Past its edge the decal wraps round to the nearest point.
Skin::Vertex Land(const Field& field, const Ray& ray, float expected) {
  constexpr float kNormalStep = 0.01f;
  const std::optional<float> distance = field.Cast(ray.origin, ray.direction);
  Vec3 point = ray.origin + ray.direction * distance.value_or(expected);
  // On a miss the point starts at the depth of the first hit and moves at most 0.2 per step, so
  // 1.2 in all. A point further out than that does not reach the solid.
  for (int step = 0; !distance && step < 6; ++step) point = field.Settle(point, 0.2f);
  return {point, field.Normal(point, kNormalStep)};
}

// Moves a vertex that lies behind a triangle forwards along the ray onto it. The moved vertex is
// tested against the remaining triangles, so it ends on the frontmost one over it.
void ClimbSwelling(const Skin& swelling, const Ray& ray, Skin::Vertex& vertex) {
  for (size_t i = 0; i < swelling.indices.size(); i += 3) {
    const Skin::Vertex& a = swelling.vertices[swelling.indices[i]];
    const Skin::Vertex& b = swelling.vertices[swelling.indices[i + 1]];
    const Skin::Vertex& c = swelling.vertices[swelling.indices[i + 2]];
    const glm::mat3 basis(b.position - a.position, c.position - a.position, ray.direction);
    // A triangle seen edge-on has no inverse.
    if (std::abs(glm::determinant(basis)) < 1e-12f) continue;
    // Two weights within the triangle, and how far the vertex lies behind it.
    const Vec3 w = glm::inverse(basis) * (vertex.position - a.position);
    // The small tolerance catches vertices that fall on the edge between two triangles, which
    // rounding could place outside both.
    if (std::min({w.x, w.y, 1.f - w.x - w.y}) < -1e-4f || w.z <= 0.f) continue;
    vertex.position -= ray.direction * w.z;
    vertex.normal = glm::normalize(a.normal * (1.f - w.x - w.y) + b.normal * w.x + c.normal * w.y);
  }
}

// Turns each triangle to face against `direction`, so the pattern makers need not care about
// winding and mirrored frames come out right too. Without `smooth` the vertices keep the normals
// of the ground below.
void FaceOutAndSmooth(Skin& skin, const Vec3& direction, bool smooth) {
  // The tiny start value gives normalize something to work with where a vertex has no triangle or
  // its normals cancel out.
  std::vector<Vec3> sums(skin.vertices.size(), -direction * 1e-9f);
  for (size_t i = 0; i < skin.indices.size(); i += 3) {
    const auto at = [&](int corner) { return skin.vertices[skin.indices[i + corner]].position; };
    Vec3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
    if (glm::dot(normal, direction) > 0.f) {
      std::swap(skin.indices[i], skin.indices[i + 1]);
      normal = -normal;
    }
    // The cross product is not normalised, so larger triangles weigh more.
    for (int corner = 0; corner < 3; ++corner) sums[skin.indices[i + corner]] += normal;
  }
  for (size_t i = 0; smooth && i < sums.size(); ++i) {
    skin.vertices[i].normal = glm::normalize(sums[i]);
  }
}

Extent ExtentOf(const Pattern& pattern) {
  Extent extent;
  for (const Vec3& point : pattern.points) extent.Add(point);
  return extent;
}

// Where a point of a pattern comes to lie: on the solid, or on what swells from it.
Skin::Vertex Rest(const Call& call, const Hit& hit, const Vec2& point) {
  const Ray ray = RayThrough(call, call.context.frame, point);
  Skin::Vertex vertex = Land(*hit.field, ray, hit.distance);
  // Walks the decals from the oldest to the newest, so a vertex climbs one swelling after another.
  // Flat decals have an empty swelling and leave it where it is.
  for (const Decal& under : call.draft.decals) {
    if (under.part == call.context.part && under.extent.Distance(vertex.position) < 0.02f) {
      ClimbSwelling(under.swelling, ray, vertex);
    }
  }
  return vertex;
}

Skin Drape(const Call& call, const Pattern& pattern, const Hit& hit, const Coating& coating) {
  // Not normalised, so that a swelling given in the frame's units grows with the frame.
  const Vec3 depth(call.context.frame[2]);
  const Extent flat = ExtentOf(pattern);
  Skin skin{{}, pattern.indices};
  for (const Vec3& point : pattern.points) {
    Skin::Vertex& vertex = skin.vertices.emplace_back(Rest(call, hit, Vec2(point)));
    vertex.position -= depth * point.z;
    // A fade runs over the decal's own height in its frame, not over that of the solid.
    vertex.coat = coating.At(point.y, flat.low.y, flat.high.y);
    // Like print on vinyl: a highlight would wipe out a brow or pass for a second catchlight.
    if (flat.high.z == 0.f) vertex.coat.gloss = std::min(vertex.coat.gloss, kPrintGloss);
  }
  FaceOutAndSmooth(skin, glm::normalize(depth), flat.high.z > 0.f);
  return skin;
}

// Raises the skin clear of the height `under`, also where its flat triangles cut through the
// curved ground. Gives its own height.
float Lift(const Call& call, const Pattern& pattern, const Hit& hit, const Grade& grade,
           float under, Skin& skin) {
  // Compares the middle of each draped triangle with the ground at the same place in the pattern.
  // Ground that stands above the flat triangle counts as sag; a swelling that stands clear of it
  // gives a negative value and counts for nothing.
  float sag = 0.f;
  for (size_t i = 0; i < skin.indices.size(); i += 3) {
    Vec3 flat(0.f), draped(0.f);
    for (const uint32_t corner : std::span(skin.indices).subspan(i, 3)) {
      flat += pattern.points[corner] / 3.f;
      draped += skin.vertices[corner].position / 3.f;
    }
    const Skin::Vertex ground = Rest(call, hit, Vec2(flat));
    sag = std::max(sag, glm::dot(ground.position - draped, ground.normal));
  }
  // On bare, flat ground a full decal floats at 0.002 + 0.0015 = 0.0035. With a sag of 0.004 it
  // gains 0.0052 and floats at 0.0087, and a flat decal on top of that one goes to 0.0102.
  const float height =
      std::max(under, grade.firstLift) + grade.layerLift + std::min(sag * 1.3f, grade.mostSag);
  // Straight towards the viewer, so that stacked outlines keep their places.
  const Vec3 out = -glm::normalize(Vec3(call.context.frame[2]));
  for (Skin::Vertex& vertex : skin.vertices) {
    // A slanted spot moves further, so that its clearance along the normal stays at `height`. The
    // lower bound of 0.5 stops this at 60 degrees, where the move is doubled.
    vertex.position += out * height / std::max(glm::dot(out, vertex.normal), 0.5f);
  }
  return height;
}

void AddDecal(Call& call, const PatternMaker& make) {
  // Taken before the early return, so that the colour of a decal that is left out is not reported
  // as a leftover argument.
  const Coating coating = call.TakeCoating();
  if (!call.context.prefix.empty()) call.Fail(call.context.prefix, "works only with solid shapes");
  if (coating.coat.IsNone()) return;
  const float scale = MeanScale(call.context.frame);
  const auto patternFor = [&](const Grade& grade) {
    // The grade is in the model's units and the pattern in the frame's: at a scale of 2, an edge
    // of 0.075 becomes 0.0375. The lifts stay zero because Lift gets the unscaled grade.
    return make({grade.outlineError / scale, grade.longestEdge / scale, 0.f, 0.f, 0.f, 0.f});
  };
  const Pattern pattern = patternFor(kFull);
  // One ray through the first point picks the solid for the whole decal, light mesh included, so a
  // decal never splits between two solids. A maker must therefore return at least one point.
  const Hit hit = FirstSolid(call, "at", RayThrough(call, call.context.frame, pattern.points[0]));

  Decal decal;
  decal.part = call.context.part;
  decal.full = Drape(call, pattern, hit, coating);
  // Copied before Lift: later decals drape over the bare swelling and get their clearance from the
  // heights below. Adding the lift here too would count it twice.
  if (ExtentOf(pattern).high.z > 0.f) decal.swelling = decal.full;
  for (const Skin::Vertex& vertex : decal.full.vertices) decal.extent.Add(vertex.position);
  for (const Decal& under : call.draft.decals) {
    const auto touches = [&](const Skin::Vertex& vertex) {
      // Measured to the other decal's box, not to its outline, so decals that only come near each
      // other may stack as well.
      return under.extent.Distance(vertex.position) < 0.004f;
    };
    if (under.part == decal.part && std::ranges::any_of(decal.full.vertices, touches)) {
      decal.fullHeight = std::max(decal.fullHeight, under.fullHeight);
      decal.lightHeight = std::max(decal.lightHeight, under.lightHeight);
    }
  }
  decal.fullHeight = Lift(call, pattern, hit, kFull, decal.fullHeight, decal.full);
  // Small or fine decals exist in the full mesh alone; their light skin stays empty.
  if (!call.context.isFine && decal.extent.Longest() > kLight.smallest) {
    Pattern light = patternFor(kLight);
    for (Vec3& point : light.points) point.z *= kLightSwelling;
    decal.light = Drape(call, light, hit, coating);
    decal.lightHeight = Lift(call, light, hit, kLight, decal.lightHeight, decal.light);
  }
  // Added last, because Rest and the loop above go through this list and a decal must not lie on
  // itself.
  call.draft.decals.push_back(std::move(decal));
}

// Leaves out the points that the outline can do without and adds some to its long edges.
template <typename Point>
std::vector<Point> Resample(std::vector<Point> points, const Grade& grade, size_t fewest) {
  // The distance of a point from the line through its two neighbours. For beads the half width is
  // a third coordinate, so a change of width counts like a bend. The small constant covers
  // neighbours that coincide.
  const auto errorWithout = [&](size_t i) {
    const Point span = points[i + 1] - points[i - 1];
    const Point offset = points[i] - points[i - 1];
    return glm::length(offset - span * glm::dot(offset, span) / (glm::dot(span, span) + 1e-12f));
  };
  // Drops the least needed point first and measures again, since each removal changes the error of
  // its neighbours. The two ends always stay. `fewest` must be at least 2, so that an inner point
  // is left to test.
  while (points.size() > fewest) {
    size_t least = 1;
    for (size_t i = 2; i + 1 < points.size(); ++i) {
      if (errorWithout(i) < errorWithout(least)) least = i;
    }
    if (errorWithout(least) > grade.outlineError * 2.f) break;
    points.erase(points.begin() + least);
  }
  std::vector<Point> even = {points[0]};
  for (size_t i = 1; i < points.size(); ++i) {
    // Points 0.2 apart with a longest edge of 0.075 get ceil(2.67) = 3 steps. A point that
    // coincides with the one before gets none and drops out.
    const float steps = std::ceil(glm::distance(points[i - 1], points[i]) / grade.longestEdge);
    for (float step = 1; step <= steps; ++step) {
      even.push_back(glm::mix(points[i - 1], points[i], step / steps));
    }
  }
  return even;
}

void AddQuad(Pattern& pattern, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  pattern.indices.insert(pattern.indices.end(), {a, b, c, a, c, d});
}

// Rings that shrink towards the middle, from where the whole outline must be in sight.
Pattern Fill(const std::vector<Vec2>& outline, float puff, const Grade& grade) {
  const auto count = static_cast<uint32_t>(outline.size());
  Vec2 centre(0.f);
  for (const Vec2& point : outline) centre += point / static_cast<float>(count);
  float reach = 0.f;
  for (const Vec2& point : outline) reach = std::max(reach, glm::distance(point, centre));
  // A swelling needs rings of its own to look round, but never asks for more than three. A flat
  // pattern has puff 0 and takes its rings from its reach alone.
  const float forSwelling = std::min(std::sqrt(puff / grade.outlineError) / 2.5f, 3.f);
  const int rings = static_cast<int>(std::ceil(std::max(reach / grade.longestEdge, forSwelling)));
  Pattern pattern{{Vec3(centre, puff)}, {}};
  for (int ring = 1; ring <= rings; ++ring) {
    const float out = static_cast<float>(ring) / rings;
    // With a puff of 0.04 and two rings, the middle stands at 0.04, the first ring at 0.03 and the
    // rim at 0, flush with the ground.
    const float height = puff * (1.f - out * out);
    const auto first = static_cast<uint32_t>(pattern.points.size());
    for (uint32_t i = 0; i < count; ++i) {
      pattern.points.emplace_back(glm::mix(centre, outline[i], out), height);
      const uint32_t here = first + i, next = first + (i + 1) % count;
      if (ring == 1) {
        pattern.indices.insert(pattern.indices.end(), {0, here, next});
      } else {
        // The points of a ring follow those of the ring inside it, so the matching inner point is
        // `count` places back.
        AddQuad(pattern, here - count, here, next, next - count);
      }
    }
  }
  return pattern;
}

// Keeps the side of the outline where dot(point, normal) <= limit.
std::vector<Vec2> Clip(const std::vector<Vec2>& outline, const Vec2& normal, float limit) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    const float a = glm::dot(from, normal) - limit, b = glm::dot(to, normal) - limit;
    if (a <= 0.f) kept.push_back(from);
    // With a = -1 and b = 3 the cut lies a quarter of the way along. A point exactly on the limit
    // gives a product of 0 and is kept once, not doubled by a cut.
    if (a * b < 0.f) kept.push_back(glm::mix(from, to, a / (a - b)));
  }
  return kept;
}

// Repeats the first point at the end so that the closing edge is cut up like the others, then
// removes it. Resample keeps both ends, so the first point always survives.
std::vector<Vec2> ResampleLoop(std::vector<Vec2> outline, const Grade& grade, size_t fewest) {
  outline.push_back(outline[0]);
  outline = Resample(std::move(outline), grade, fewest + 1);
  outline.pop_back();
  return outline;
}

// A ribbon with round ends; each bead is x, y and half the width.
Pattern Stroke(const std::vector<Vec3>& beads, const Grade& grade) {
  Pattern pattern;
  const auto last = static_cast<uint32_t>(beads.size() - 1);
  for (uint32_t i = 0; i <= last; ++i) {
    const Vec2 at(beads[i]);
    // At either end one of the two directions is zero and the other decides alone. Neighbouring
    // beads must differ in x or y, or there is no direction to normalise.
    const Vec2 in = i > 0 ? glm::normalize(at - Vec2(beads[i - 1])) : Vec2(0.f);
    const Vec2 out = i < last ? glm::normalize(Vec2(beads[i + 1]) - at) : Vec2(0.f);
    const Vec2 along = glm::normalize(in + out);
    // Widens the joint so that the ribbon keeps its width round a bend: a right angle gives 1 /
    // 0.707 = 1.41. The bound of 0.5 limits the spike of a sharp turn to twice the half width.
    const float mitre = 1.f / std::max(glm::dot(along, i > 0 ? in : out), 0.5f);
    const Vec2 across = Vec2(-along.y, along.x) * beads[i].z * mitre;
    // Bead i owns points 2i and 2i + 1, one on each side; the round ends below start from these
    // numbers.
    pattern.points.emplace_back(at + across, 0.f);
    pattern.points.emplace_back(at - across, 0.f);
    if (i > 0) AddQuad(pattern, 2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  for (const uint32_t end : {0u, last}) {
    const Vec2 at(beads[end]);
    const Vec2 across = Vec2(pattern.points[2 * end]) - at;
    const Vec2 outward = Vec2(across.y, -across.x) * (end == 0 ? -1.f : 1.f);
    // A half width of 0.03 at an error of 0.0006 gives 7 steps and so 6 new points. With fewer
    // than two steps the end stays straight.
    const int steps = std::min(static_cast<int>(std::sqrt(beads[end].z / grade.outlineError)), 8);
    uint32_t previous = 2 * end;
    for (int step = 1; step < steps; ++step) {
      const float angle = glm::radians(180.f * step / steps);
      const auto index = static_cast<uint32_t>(pattern.points.size());
      pattern.points.emplace_back(at + across * std::cos(angle) + outward * std::sin(angle), 0.f);
      pattern.indices.insert(pattern.indices.end(), {previous, index, 2 * end + 1});
      previous = index;
    }
  }
  return pattern;
}

}  // namespace

// `below` and `above` are in half heights, so the defaults of 9 and -9 lie beyond the outline and
// cut nothing away. The arguments are read outside the maker because it may run twice, while a
// reader uses up what it takes.
void MakeDot(Call& call) {
  const Vec2 size(call.Size("size"));
  const float puff = call.Option("puff", 0.f);
  const float below = call.Option("below", 9.f), above = call.Option("above", -9.f);
  const float slant = std::tan(glm::radians(call.Option("slant", 0.f)));
  if (std::max(above, -1.f) >= std::min(below, 1.f)) call.Fail("below", "leaves nothing");
  AddDecal(call, [&](const Grade& grade) {
    // A radius of 0.06 at an error of 0.0006 needs 2.2 * 10 = 22 corners.
    const float needed = 2.2f * std::sqrt(std::max(size.x, size.y) / grade.outlineError);
    const int corners = std::clamp(static_cast<int>(needed), 5, 48);
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
      const float angle = glm::radians(360.f * i / corners);
      outline.push_back(size * Vec2(std::sin(angle), std::cos(angle)));
    }
    // Keeps the points where y - slant * x lies between `above` and `below`, both times the half
    // height.
    outline = Clip(Clip(outline, {-slant, 1.f}, below * size.y), {slant, -1.f}, -above * size.y);
    // A slanted cut can leave nothing although the check above passed. The single point still
    // gives AddDecal something to aim at, and the decal has no triangles.
    if (outline.size() < 3) return Pattern{{Vec3(0.f)}, {}};
    return Fill(ResampleLoop(outline, grade, outline.size()), puff, grade);
  });
}

void MakePatch(Call& call) {
  const Outline outline = ReadOutline(call);
  const float puff = call.Option("puff", 0.f);
  AddDecal(call, [&](const Grade& grade) {
    // A cornered outline never drops below the number of its corners, while a smooth one may
    // shrink to six points.
    const size_t fewest = outline.isSmooth ? 6 : outline.corners.size();
    return Fill(ResampleLoop(outline.Points(8), grade, fewest), puff, grade);
  });
}

void MakeLine(Call& call) {
  const bool isSharp = call.Flag("sharp");
  std::vector<Vec4> beads = ReadBeads(call);
  for (size_t i = 1; i < beads.size(); ++i) {
    // Beads that differ only in width would pass through Resample and leave Stroke without a
    // direction.
    if (Vec2(beads[i]) == Vec2(beads[i - 1])) call.Fail("points", "one is given twice");
  }
  if (!isSharp) beads = Spline(beads, 8, false);
  std::vector<Vec3> flat;
  for (const Vec4& bead : beads) flat.emplace_back(bead.x, bead.y, bead.w);
  AddDecal(call, [&](const Grade& grade) { return Stroke(Resample(flat, grade, 3), grade); });
}

Mat4 FrameOnSurface(const Call& call, const char* field, const Mat4& frame, const Vec2& at,
                    float lean) {
  const Ray ray = RayThrough(call, frame, at);
  const Hit hit = FirstSolid(call, field, ray);
  // Uses Land and not Rest, so the frame sits on the solid itself, below any puffed decal there.
  const Skin::Vertex spot = Land(*hit.field, ray, hit.distance);
  const Vec3 front(0.f, 0.f, -1.f);
  // The transpose takes a normal from the model into the frame, also when the frame is scaled
  // unevenly.
  const Vec3 normal = glm::normalize(glm::transpose(glm::mat3(frame)) * spot.normal);
  // A lean of 0 keeps the direction of the frame and 1 follows the surface fully.
  const Vec3 facing = glm::normalize(glm::mix(front, normal, lean));
  // Turned about y and then x, so that what stands on the surface stays upright.
  const Quat turn = glm::angleAxis(std::atan2(-facing.x, -facing.z), Vec3(0.f, 1.f, 0.f)) *
                    glm::angleAxis(std::asin(std::clamp(facing.y, -1.f, 1.f)), Vec3(1.f, 0.f, 0.f));
  Mat4 placed = frame * glm::mat4_cast(turn);
  // The hit already includes `at`, so it replaces the origin of the frame.
  placed[3] = Vec4(spot.position, 1.f);
  return placed;
}

}  // namespace eggshelf::modelling
