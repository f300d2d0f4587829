#pragma once

#include "engine/core/math.h"

namespace eggshelf {

/// One report about one pointer, in pixels of the game's screen (origin bottom left).
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.f};
  Vec2 delta{0.f};  ///< Movement since this pointer's previous report.
  Vec2 pressPosition{0.f};
  bool dragging = false;   ///< It has moved past the drag threshold since it went down.
  bool cancelled = false;  ///< Lifted by the loss of focus: an Up that must not click.
};

}  // namespace eggshelf
