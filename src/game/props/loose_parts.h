#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace eggshelf {

class RigidBody;

/// The pieces of something that comes apart a batch at a time. They are kinematic until then.
struct LooseParts {
  enum class From { Bottom, Top };

  std::vector<Ref<RigidBody>> bodies;
  int fallCount = 1;    // In a batch.
  float fallDelay = 0;  // Seconds after each.

  /// `push`, if there is one, is given each body as it comes loose.
  Sequence Fall(From from, std::function<void(RigidBody&)> push = {});
};

}  // namespace eggshelf
