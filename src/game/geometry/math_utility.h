#pragma once

namespace eggshelf::MathUtility {

/// Carries a value from one range to another, without clamping. The first must not be empty.
constexpr float Remap(float value, float minFrom, float maxFrom, float minTo, float maxTo) {
  return (value - minFrom) * (maxTo - minTo) / (maxFrom - minFrom) + minTo;
}

}  // namespace eggshelf::MathUtility
