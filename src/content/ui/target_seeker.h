#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Collider;

/// Keeps a tapping hand on something that a tap would hit, since a tap into a hole does nothing.
/// With no such thing in sight the hand stays in the middle of the screen, where it is anchored.
class TargetSeeker : public Component {
 private:
  void Enabled() override { Seek(); }
  void Update() override;

  void Seek();

  Ref<Collider> target_;
  Vec3 spot_ = kZero;  // In the target's space.
  double soughtAt_ = 0;
};

}  // namespace eggshelf
