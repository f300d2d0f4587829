#pragma once

#include <functional>

#include "engine/scene/sequence.h"

namespace eggshelf {

/// Hands `apply` a progress that rises to 1 over `seconds` of real time, once a frame from this
/// frame on, and ends a frame after it got there.
Sequence AudioFade(float seconds, std::function<void(float progress)> apply);

}  // namespace eggshelf
