#pragma once

#include "engine/core/ref.h"

namespace eggshelf {

class EggSpot;
class IntersectSphere;

/// Shows a shooter the back of the egg, once, when its front has been cleared.
class FirstSideTurn {
 public:
  Ref<IntersectSphere> intersectSphere;
  float delay = 0;  // Seconds between the clearing and the turn.

  /// Once a frame.
  void Tick(EggSpot& eggSpot);
  bool isFirstSide() const { return isFirstSide_; }

 private:
  /// Turns the stand round after `delay`, or at once without one.
  void DelayedRotateEggSpot(EggSpot& eggSpot) const;

  bool isFirstSide_ = true;
};

}  // namespace eggshelf
