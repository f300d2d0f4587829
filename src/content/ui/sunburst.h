#pragma once

#include "engine/core/color.h"

namespace eggshelf {
class Node;
}

namespace eggshelf::ui {

/// A glow and turning white rays. Middles are in pixels from the middle of the screen.
struct Sunburst {
  Color rim;
  Color glow;
  Vec2 glowMiddle{0, 0};
  float glowRadius = 1050;
  Vec2 raysMiddle{0, 0};
  float raysRadius = 1150;
  float raysAlpha = 0.22f;
};

/// Hides and blocks all that lies behind it. `parent` must cover the screen.
void AddSunburst(Node* parent, const Sunburst& look);

}  // namespace eggshelf::ui
