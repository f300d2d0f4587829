#pragma once

#include "engine/core/math.h"

namespace eggshelf::modelling {

/// The egg that wrappers and shells share, so that one fits over the other: upright around the
/// origin, with its blunt end down.
struct EggForm {
  /// Its radius and height, at an angle from the bottom (0) to the top (pi).
  Vec2 Profile(float angle) const {
    const float height = -std::cos(angle);
    return Vec2(std::sin(angle) * (1 - taper * height), height) * Vec2(size);
  }

  /// Negative inside, positive outside.
  float Level(Vec3 point) const {
    point /= size;
    const float width = 1 - taper * std::clamp(point.y, -2.f, 2.f);
    return glm::length(point / Vec3(width, 1, width)) - 1;
  }

  Vec3 size{0.74f, 1, 0.74f};  // Half, along each axis.
  float taper = 0.15f;
};

}  // namespace eggshelf::modelling
