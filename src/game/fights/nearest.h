#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eggshelf {

/// The thing that a touch at `point` means: the nearest (the first of equals), or null when none
/// is within `reach`.
template <class T, class PositionOf>
T* Nearest(const std::vector<Ref<T>>& things, Vec3 point, float reach, PositionOf positionOf) {
  const auto distance = [&](const Ref<T>& thing) {
    return glm::distance(point, positionOf(*thing));
  };
  const auto nearest = std::ranges::min_element(things, {}, distance);
  return nearest != things.end() && distance(*nearest) <= reach ? nearest->get() : nullptr;
}

}  // namespace eggshelf
