#pragma once

#include "engine/core/math.h"

namespace eggshelf {

/// Blends two rotations in a straight line, the shorter way round; `t` is kept within 0 and 1.
inline Quat Nlerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

}  // namespace eggshelf
