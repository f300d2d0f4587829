#pragma once

#include "engine/input/pointers.h"
#include "support/world_test.h"

namespace eggshelf {

/// A world that is worked as a player works it: by touching the screen.
class TouchTest : public WorldTest {
 protected:
  static Pointers& pointers() { return Service<Pointers>(); }
  /// Whether a tap could now work the element that carries this component.
  static bool CanTap(const Component* element);

  void Tap(Vec2 screenPoint) { Drag(screenPoint, screenPoint, 0); }
  /// Fails the test when no tap could work the element.
  void Tap(const Component* element);
  void Drag(Vec2 from, Vec2 to, int frames = 10);
};

}  // namespace eggshelf
