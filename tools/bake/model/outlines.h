#pragma once

#include <vector>

#include "bake/model/call.h"

namespace eggshelf::modelling {

// A smooth curve through the points, with `steps` samples from each to the next.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, int steps, bool closed);

// Points with their radii in w, written `P r P r ...`. A point without one keeps the radius before.
std::vector<Vec4> ReadBeads(Call& call);

// The corners of an outline, written as points or as `star` or `heart`.
struct Outline {
  std::vector<Vec2> Points(int steps, bool closed = true) const;

  std::vector<Vec4> corners;
  bool isSmooth = false;
};

Outline ReadOutline(Call& call);

}  // namespace eggshelf::modelling
