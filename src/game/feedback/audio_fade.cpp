/*
 * Drives a fade by calling back once a frame with its progress, unaffected by any scaling of game
 * time.
 */
#include "game/feedback/audio_fade.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace eggshelf {

Sequence AudioFade(float seconds, std::function<void(float progress)> apply) {
  for (float progress = 0; progress < 1;) {
    // A length of zero or less jumps to 1 without dividing. The cap makes the last value exactly
    // 1.
    progress = seconds > 0 ? std::min(progress + Time::RealDelta() / seconds, 1.f) : 1;
    apply(progress);
    co_await NextFrame();
  }
}

}  // namespace eggshelf
