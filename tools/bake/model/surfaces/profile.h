#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace eggshelf::modelling {

/// A point of an outline that is about to be swept into a surface. A sharp corner is two of these.
struct ProfilePoint {
  Vec2 position{0};
  Vec2 normal{0};
  Vec2 mitre{0};    // Moves the point so that both its edges go outward by one unit.
  float along = 0;  // From 0 to 1, by length.
};

/// The same points without repeats, running anticlockwise. An open outline is closed by the y axis.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> points, bool isClosed);
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, bool isClosed, float radius);
/// Normals point to the right of the way. A closed profile ends with its first point again.
std::vector<ProfilePoint> MakeProfile(const std::vector<Vec2>& points, bool isClosed);
/// Fills an anticlockwise outline; gives nothing if it crosses itself.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& points);

}  // namespace eggshelf::modelling
