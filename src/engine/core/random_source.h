#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace eggshelf {

/// A seeded stream of chance that is the same on every machine. The game draws from the world's,
/// through `Random`; what must not disturb that one (particles, the bake) keeps its own.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next();
  /// In [0, 1).
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, end); `min` when the range is empty.
  int Range(int min, int end);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()); i > 1; --i)
      std::swap(list[i - 1], list[Range(0, i)]);
  }

 private:
  uint64_t state_ = 1;
};

}  // namespace eggshelf
