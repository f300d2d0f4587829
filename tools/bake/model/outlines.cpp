/*
 * Reads outlines and beads from a shape's call and rounds them into curves. ReadOutline gathers
 * corners, then mirrors and scales them; Outline::Points samples them later, through Spline if the
 * outline is smooth. Spline treats w as a fourth coordinate, so the radii from ReadBeads change as
 * smoothly as the positions.
 */
#include "bake/model/outlines.h"

#include <algorithm>
#include <cmath>

namespace eggshelf::modelling {
namespace {

// Starts at the top, as x is the sine, and draws every second corner in to `inner`. Five points
// make ten corners, 36 degrees apart.
std::vector<Vec4> Star(int points, float inner) {
  std::vector<Vec4> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = glm::radians(180.f * i / points);
    corners.push_back(Vec4(std::sin(angle), std::cos(angle), 0.f, 0.f) * (i % 2 ? inner : 1.f));
  }
  return corners;
}

std::vector<Vec4> Heart() {
  std::vector<Vec4> corners = {{0.f, 0.52f, 0.f, 0.f}};
  const std::vector<Vec2> half = {{0.16f, 0.74f}, {0.5f, 0.87f},   {0.86f, 0.7f},
                                  {1.f, 0.3f},    {0.74f, -0.24f}, {0.2f, -0.76f}};
  for (const Vec2& point : half) corners.emplace_back(point, 0.f, 0.f);
  corners.emplace_back(0.f, -0.9f, 0.f, 0.f);
  for (auto point = half.rbegin(); point != half.rend(); ++point) {
    corners.emplace_back(-point->x, point->y, 0.f, 0.f);
  }
  return corners;
}

}  // namespace

std::vector<Vec4> Spline(const std::vector<Vec4>& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  if (count < 3) return points;
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    // Beyond its ends the curve keeps bending as it did, so three points make an even arc.
    if (i < 0) return 3.f * (points[0] - points[1]) + points[2];
    // Heights 0, 1, 4 go on with 3 * (4 - 1) + 0 = 9.
    if (i >= count) return 3.f * (points[count - 1] - points[count - 2]) + points[count - 3];
    return points[i];
  };
  std::vector<Vec4> curve;
  for (int span = 0; span < (closed ? count : count - 1); ++span) {
    const Vec4 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // This is a Catmull-Rom curve, at b when t is 0 and at c when t is 1. The samples stop short
      // of c because the next span starts there, so an open curve has to add its last point
      // itself.
      const Vec4 bend = 2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a);
      curve.push_back(b + 0.5f * t * (c - a + t * bend));
      // The curve can overshoot next to thick points: radii 1, 0.1, 0.1, 1 would give -0.0125
      // halfway. The smaller radius of the span's two ends is therefore the least allowed.
      curve.back().w = std::max(curve.back().w, std::min(b.w, c.w));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

std::vector<Vec4> ReadBeads(Call& call) {
  std::vector<Vec4> beads;
  float radius = 0.f;
  for (const Value& value : call.Rest()) {
    if (value.count > 1) {
      beads.emplace_back(Vec3(value.numbers), radius);
      continue;
    }
    if (beads.empty()) call.Fail("points", "start with a point such as 0,1");
    // `0,0 .2 0,1 1,1 .1` gives the radii 0.2, 0.2 and 0.1.
    radius = beads.back().w = value.numbers.x;
  }
  if (beads.size() < 2) call.Fail("points", "needs at least two");
  for (const Vec4& bead : beads) {
    if (bead.w <= 0.f) call.Fail("radius", "must follow the first point and be above 0");
  }
  return beads;
}

std::vector<Vec2> Outline::Points(int steps, bool closed) const {
  const std::vector<Vec4> points = isSmooth ? Spline(corners, steps, closed) : corners;
  return {points.begin(), points.end()};
}

Outline ReadOutline(Call& call) {
  Outline outline;
  outline.isSmooth = call.Flag("smooth");
  if (call.Flag("star")) {
    outline.corners = Star(static_cast<int>(call.Option("points", 5)), call.Option("inner", 0.5f));
  } else if (call.Flag("heart")) {
    outline = {Heart(), true};
  } else {
    for (const Value& value : call.Rest()) {
      if (value.count != 2) call.Fail("outline", value.ToText() + " is not a point such as .5,1");
      outline.corners.push_back(value.numbers);
    }
  }
  if (call.Flag("both")) {
    // Runs backwards so that the outline carries on round from its last corner. Corners on the
    // axis are not doubled: 0,1 .5,0 0,-1 gains only -.5,0.
    for (size_t i = outline.corners.size(); i-- > 0;) {
      const Vec4 mirrored = outline.corners[i] * Vec4(-1.f, 1.f, 1.f, 1.f);
      if (mirrored.x != 0.f) outline.corners.push_back(mirrored);
    }
  }
  if (outline.corners.size() < 2) call.Fail("outline", "has too few points");
  const float size = call.Option("size", 1.f);
  for (Vec4& corner : outline.corners) corner *= size;
  return outline;
}

}  // namespace eggshelf::modelling
