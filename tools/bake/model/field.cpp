/*
 * Computes signed distances, negative inside, for single shapes and for the blended fields made of
 * them. Shape::Place must come first: it sets the inverse frame, scale and extent that
 * Shape::Distance and Field::Add build on. Field::Distance then combines the shapes in the order
 * they were added. Normal, Settle and Cast see nothing but that combined distance, so they depend
 * on it never being far too large. The extents matter for the result too: they decide which shapes
 * are skipped and where a ray begins and ends.
 */
#include "bake/model/field.h"

#include <algorithm>
#include <cmath>

namespace eggshelf::modelling {
namespace {

// Where a equals b the result drops by width / 6, a quarter of the blend: with a blend of 0.2 it
// is 0.05 lower. Field::Add grows the extent by that same amount.
float SmoothMin(float a, float b, float blend) {
  // The cubic form keeps curvature continuous, so highlights run unbroken over a joint.
  const float width = blend * 1.5f;
  const float overlap = std::max(width - std::abs(a - b), 0.f);
  // Also covers a blend of 0, which would otherwise divide by zero.
  if (overlap == 0.f) return std::min(a, b);
  return std::min(a, b) - overlap * overlap * overlap / (6.f * width * width);
}

// The distance to a corner whose two sides are given as distances: (3, 4) is outside by 5, and
// (-2, -1) is inside by 1.
float Corner(const Vec2& beyond) {
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}

float Smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }

// Exact for equal radii and an estimate for others. With radii of 2 and a point 3 away, reach is
// 1.5 and the result 1.5 * 0.5 / 0.75 = 1.
float BallDistance(const Vec3& p, const Vec3& radii) {
  const Vec3 unit = p / radii;
  const float reach = glm::length(unit);
  // At the centre the formula would be 0 / 0.
  if (reach < 1e-5f) return -Smallest(radii);
  return reach * (reach - 1.f) / glm::length(unit / radii);
}

// The ring lies around y, with its arc centred on -z. Beyond the arc the nearest spot is a round
// end, and mirroring x lets one end serve for both.
float RingDistance(const Vec3& p, const Shape& ring) {
  if (std::abs(std::atan2(p.x, -p.z)) <= ring.halfArc) {
    return glm::length(Vec2(std::sqrt(p.x * p.x + p.z * p.z) - ring.size.x, p.y)) - ring.size.y;
  }
  const Vec3 end = ring.size.x * Vec3(std::sin(ring.halfArc), 0.f, -std::cos(ring.halfArc));
  return glm::distance(Vec3(std::abs(p.x), p.y, p.z), end) - ring.size.y;
}

float ChainDistance(const Vec3& p, const std::vector<Vec4>& beads) {
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < beads.size(); ++i) {
    const Vec3 axis = Vec3(beads[i + 1]) - Vec3(beads[i]);
    const Vec3 offset = p - Vec3(beads[i]);
    const float length = std::max(glm::length(axis), 1e-5f);
    const float along = glm::dot(offset, axis) / length;
    const float awaySquared = std::max(glm::dot(offset, offset) - along * along, 0.f);
    const float slope = (beads[i + 1].w - beads[i].w) / length;
    // On a link that grows thicker, the nearest surface belongs to a spot further towards the
    // thick bead. The bound keeps the root finite when one bead swallows the other and the slope
    // reaches 1.
    const float lean = slope * std::sqrt(awaySquared / std::max(1.f - slope * slope, 1e-4f));
    const float t = std::clamp(along + lean, 0.f, length);
    const float toAxis = std::sqrt(awaySquared + (along - t) * (along - t));
    nearest = std::min(nearest, toAxis - beads[i].w - slope * t);
  }
  return nearest;
}

// A lathe's outline is open: it closes along the axis, which is no surface.
float OutlineDistance(const Vec2& p, const std::vector<Vec2>& outline, bool closed) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = closed ? 0 : 1; i < outline.size(); ++i) {
    const Vec2 from = outline[i == 0 ? outline.size() - 1 : i - 1];
    const Vec2 edge = outline[i] - from;
    const Vec2 offset = p - from;
    const float t = glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f);
    const Vec2 gap = offset - edge * std::clamp(t, 0.f, 1.f);
    nearest = std::min(nearest, glm::dot(gap, gap));
    // Counts the edges crossed on the way towards +x; an odd number means inside. Taking one end
    // of an edge as above and the other as not keeps a shared corner from counting twice, and
    // rules out edge.y = 0.
    if ((from.y > p.y) != (outline[i].y > p.y) && offset.x < edge.x * offset.y / edge.y) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float LocalDistance(const Shape& shape, const Vec3& p) {
  const float round = shape.round;
  switch (shape.kind) {
    case Shape::Kind::Ball:
      return BallDistance(p, shape.size);
    case Shape::Kind::Box: {
      // Shrinks the box by `round` and subtracts it again below, so the edges get round while the
      // size stays.
      const Vec3 beyond = glm::abs(p) - shape.size + round;
      return glm::length(glm::max(beyond, 0.f)) + std::min(-Smallest(-beyond), 0.f) - round;
    }
    case Shape::Kind::Cylinder:
      return Corner(Vec2(glm::length(Vec2(p.x, p.z)), std::abs(p.y)) - Vec2(shape.size) + round) -
             round;
    case Shape::Kind::Ring:
      return RingDistance(p, shape);
    case Shape::Kind::Chain:
      return ChainDistance(p, shape.beads);
    case Shape::Kind::Lathe:
      return OutlineDistance({glm::length(Vec2(p.x, p.z)), p.y}, shape.outline, false) - round;
    case Shape::Kind::Prism: {
      const float out = glm::length(Vec2(p)) / shape.size.x;
      const float depth = shape.size.z + shape.puff * std::exp(-3.f * out * out);
      const float across = OutlineDistance(Vec2(p), shape.outline, true);
      // The rounding grows the outline by `round` but stays within the depth; LocalExtent allows
      // for just that. The puff fades from its full height in the middle to about a twentieth at
      // size.x.
      return Corner({across, std::abs(p.z) - depth + round}) - round;
    }
  }
  return 0.f;
}

Extent LocalExtent(const Shape& shape) {
  Extent extent;
  const auto addAround = [&](const Vec3& centre, const Vec3& reach) {
    extent.Add(Extent{centre - reach, centre + reach});
  };
  const Vec3& size = shape.size;
  for (const Vec4& bead : shape.beads) addAround(Vec3(bead), Vec3(bead.w));
  for (const Vec2& point : shape.outline) {
    if (shape.kind == Shape::Kind::Lathe) {
      addAround({0.f, point.y, 0.f}, Vec3(point.x, 0.f, point.x) + shape.round);
    } else {
      addAround(Vec3(point, 0.f), {shape.round, shape.round, size.z + shape.puff});
    }
  }
  if (shape.kind == Shape::Kind::Ring) addAround(Vec3(0.f), Vec3(size.x, 0.f, size.x) + size.y);
  if (extent.IsEmpty()) addAround(Vec3(0.f), size);
  // Shell, taper and bend are applied in the reverse of the order in which Shape::Distance undoes
  // them. Each step needs the box that the one before has left.
  extent = extent.Grown(shape.shell);
  const Vec3 widen(std::max(shape.taper, 1.f), 1.f, std::max(shape.taper, 1.f));
  extent = {extent.low * widen, extent.high * widen};
  const Vec2 reach(glm::max(-extent.low, extent.high));
  const Vec2 shift = shape.bend * reach * reach;
  extent.low.z += std::min(shift.x, 0.f) + std::min(shift.y, 0.f);
  extent.high.z += std::max(shift.x, 0.f) + std::max(shift.y, 0.f);
  return extent;
}

// The slope of the field from four samples, and their mean in w.
Vec4 Slope(const Field& field, const Vec3& point, float step) {
  Vec4 sum(0.f);
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    sum += Vec4(corner / step, 1.f) * field.Distance(point + corner * step);
  }
  return sum / 4.f;
}

}  // namespace

void Extent::Add(const Vec3& point) { Add(Extent{point, point}); }

void Extent::Add(const Extent& other) {
  low = glm::min(low, other.low);
  high = glm::max(high, other.high);
}

float Extent::Longest() const { return -Smallest(-Size()); }

// Axes scaled by 1, 2 and 4 give 2. A mirrored frame counts like its unmirrored twin.
float MeanScale(const Mat4& frame) { return std::cbrt(std::abs(glm::determinant(frame))); }

// Call this once, after the other fields are set: it scales `thinnest` in place and the extent can
// only grow.
void Shape::Place(const Mat4& placement) {
  frame = placement;
  toLocal = glm::inverse(frame);
  // The smallest scale, so that an uneven frame makes distances too short rather than too long.
  // Cast could step through a surface otherwise.
  scale = std::min({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
  thinnest = (shell > 0.f ? std::min(thinnest, shell) : thinnest) * scale;
  const Extent local = LocalExtent(*this);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 which(corner & 1, corner >> 1 & 1, corner >> 2);
    extent.Add(Vec3(frame * Vec4(glm::mix(local.low, local.high, which), 1.f)));
  }
}

float Shape::Distance(const Vec3& point) const {
  Vec3 p(toLocal * Vec4(point, 1.f));
  float stretch = scale;
  if (bend != Vec2(0.f)) {
    const Vec2 slope = 2.f * bend * Vec2(p);
    p.z -= glm::dot(slope, Vec2(p)) / 2.f;
    // Bending steepens the field, so the distance is scaled down to match.
    stretch /= std::sqrt(1.f + glm::dot(slope, slope));
  }
  if (taper != 1.f) {
    // The width runs from 1 at -size.y to `taper` at +size.y and stays constant beyond. Where it
    // is below 1, dividing by it magnifies distances, which `stretch` takes back.
    const float width = glm::mix(1.f, taper, std::clamp(0.5f + 0.5f * p.y / size.y, 0.f, 1.f));
    p /= Vec3(width, 1.f, width);
    stretch *= std::min(width, 1.f);
  }
  const float distance = LocalDistance(*this, p);
  // A shell reaches `shell` to both sides of the surface, so its wall is twice as thick.
  return (shell > 0.f ? std::abs(distance) - shell : distance) * stretch;
}

void Field::Add(Shape shape) {
  // A shape that is cut away leaves the extent as it was, because it cannot add anything outside.
  if (shape.operation == Shape::Operation::Join) {
    extent.Add(shape.extent.Grown(shape.blend / 4.f));
  } else if (shape.operation == Shape::Operation::Keep) {
    extent = {glm::max(extent.low, shape.extent.low), glm::min(extent.high, shape.extent.high)};
  }
  thinnest = std::min(thinnest, shape.thinnest);
  shapes.push_back(std::move(shape));
}

float Field::Distance(const Vec3& point) const {
  // Squashed shapes understate their distance, so only those well out of reach are skipped.
  constexpr float kSkipFactor = 0.35f;
  // The first shape is the base whatever its operation, so the field must hold at least one.
  float distance = shapes[0].Distance(point);
  for (size_t i = 1; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    if (shape.operation == Shape::Operation::Keep) {
      // The negated minimum of negated values is a smooth maximum. This case is never skipped,
      // since a distant shape to keep removes everything here.
      distance = -SmoothMin(-distance, -shape.Distance(point), shape.blend);
      continue;
    }
    const float sign = shape.operation == Shape::Operation::Join ? 1.f : -1.f;
    // Beyond this distance the shape cannot change the result. Joining with a blend of 0.2 where
    // the distance is 0.1 gives a reach of 0.4, so a shape whose box is more than 1.14 away is
    // skipped.
    const float reach = std::max(sign * distance + 1.5f * shape.blend, 0.f);
    if (shape.extent.Distance(point) * kSkipFactor > reach) continue;
    distance = sign * SmoothMin(sign * distance, shape.Distance(point), shape.blend);
  }
  return distance;
}

Vec3 Field::Normal(const Vec3& point, float step) const {
  Vec3 slope(0.f);
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 offset(0.f);
    offset[axis] = step;
    slope[axis] = Distance(point + offset) - Distance(point - offset);
  }
  const float length = glm::length(slope);
  // Where the field has no slope, straight up stands in for a division by zero.
  return length > 0.f ? slope / length : Vec3(0.f, 1.f, 0.f);
}

// One step towards the surface. Dividing by the steepness makes up for distances that are too
// short: a value of 0.05 at a steepness of 0.5 moves the point by 0.1. It may stop short of the
// surface, so Land repeats it.
Vec3 Field::Settle(const Vec3& point, float limit) const {
  const Vec4 slope = Slope(*this, point, limit * 0.05f);
  const float steepness = glm::length(Vec3(slope));
  if (steepness < 1e-4f) return point;
  return point - Vec3(slope) / steepness * std::clamp(slope.w / steepness, -limit, limit);
}

// The direction must have length 1, as steps are measured along it.
std::optional<float> Field::Cast(const Vec3& origin, const Vec3& direction) const {
  constexpr int kMostSteps = 300;
  constexpr float kTouching = 5e-5f;
  const float end = glm::distance(origin, extent.low) + glm::length(extent.Size());
  // There is no surface outside the extent, so the ray may skip ahead by its distance.
  float travelled = extent.Distance(origin);
  for (int step = 0; step < kMostSteps && travelled < end; ++step) {
    const float distance = Distance(origin + direction * travelled);
    if (std::abs(distance) < kTouching) return travelled;
    // Goes less than the full distance, as blends and bends make it inexact. A negative distance
    // steps back, so a ray that has entered the solid returns to its surface.
    travelled += distance * 0.7f;
  }
  return std::nullopt;
}

}  // namespace eggshelf::modelling
