// The world's one seeded source of chance.
#pragma once

#include "engine/core/random_source.h"
#include "engine/scene/world.h"

namespace eggshelf::Random {

inline RandomSource& Source() { return World::Current().random(); }

inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
/// In [min, end); `min` when the range is empty.
inline int Range(int min, int end) { return Source().Range(min, end); }

/// One element of a list, which must not be empty.
template <class List>
decltype(auto) Pick(List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace eggshelf::Random
