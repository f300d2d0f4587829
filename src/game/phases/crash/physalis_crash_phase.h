#pragma once

#include "game/phases/crash/prop_crash_phase.h"

namespace eggshelf {

class PhysalisPetalsController;

/// Every tap opens a petal of the husk: the one that it hits, or else the next.
class PhysalisCrashPhase : public PropCrashPhase {
 public:
  Ref<PhysalisPetalsController> petals;
  // Where the husk goes at the start.
  float petalsTargetScale = 1;
  Vec3 petalsTargetPosition = kZero;  // Local.
  Vec3 petalsAngles = kZero;          // In the world.

  PhysalisCrashPhase() : PropCrashPhase(0.5f) {}

 private:
  void PrepareProp() override;
  void OnTouchUpHandler(const TouchEvent& touch) override;
};

}  // namespace eggshelf
