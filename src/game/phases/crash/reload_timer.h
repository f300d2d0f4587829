#pragma once

#include <algorithm>

#include "engine/scene/time.h"

namespace eggshelf {

/// Spaces out the shots of a dragging finger. A touch shoots without asking it.
class ReloadTimer {
 public:
  float hitReload = 1;  // Seconds.

  bool IsReady() const { return currentReloadTime_ <= 0; }
  /// After a shot.
  void Start() { currentReloadTime_ = hitReload; }
  /// When the finger is lifted.
  void Clear() { currentReloadTime_ = 0; }
  /// Once a frame.
  void Tick() {
    currentReloadTime_ = std::clamp(currentReloadTime_ - Time::Delta(), 0.f, hitReload);
  }

 private:
  float currentReloadTime_ = 0;
};

}  // namespace eggshelf
