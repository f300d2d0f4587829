#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/phases/foil/paced_pulses.h"

namespace eggshelf {

class RigidBody;

/// Bursts the kinematic bodies below it apart, one in each frame.
class RobloxPhysic : public Component {
 public:
  float explosionForce = 30;
  float explosionRadius = 30;
  float torqueForce = 30;

  void Kill(Vec3 explosionPosition) { StartSequence(DelayedKill(explosionPosition)); }
  Sequence DelayedKill(Vec3 explosionPosition);
  void CheckForVibro() { pulses_.CheckForVibro(); }

 private:
  void Created() override;

  std::vector<Ref<RigidBody>> rbs_;
  PacedPulses pulses_;
};

}  // namespace eggshelf
