#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace eggshelf {

/// Queues a mouse, touch or keyboard event of a window of this size with the world's input.
void QueueWindowInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace eggshelf
