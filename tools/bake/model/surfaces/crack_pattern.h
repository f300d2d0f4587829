#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eggshelf::modelling {

/// One cell of a cracked ball, in directions from the ball's centre.
struct CrackCell {
  Vec3 middle = kZero;
  /// Anticlockwise or clockwise. Two cells hold the very same points along the crack between them.
  std::vector<Vec3> rim;
  std::vector<Vec3> corners;
  std::vector<int> neighbours;
};

struct CrackSettings {
  int cells = 48;
  uint64_t seed = 1;
  float step = 0.11f;  // Radians from one kink of a crack to the next.
  float jag = 0.3f;    // How far a kink strays, as a share of the step.
};

/// Cracks the unit sphere into irregular cells of roughly one size.
std::vector<CrackCell> CrackSphere(const CrackSettings& settings);

}  // namespace eggshelf::modelling
