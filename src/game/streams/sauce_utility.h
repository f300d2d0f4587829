#pragma once

#include "engine/core/math.h"

namespace eggshelf::SauceUtility {

/// A place between two neighbouring entries of a list.
struct Span {
  int begin = 0;
  int end = 0;
  float result = 0;  // From 0 at `begin` to 1 at `end`.

  bool operator==(const Span&) const = default;
};

/// Where `t`, from 0 to 1, falls in a list of `length` entries.
inline Span CalculateTime(int length, float t) {
  if (length < 2) return {};
  const float place = (length - 1) * Clamp01(t);
  const int begin = std::min(static_cast<int>(place), length - 2);
  return {begin, begin + 1, place - begin};
}

}  // namespace eggshelf::SauceUtility
