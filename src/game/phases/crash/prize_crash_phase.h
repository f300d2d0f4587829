#pragma once

#include "game/phases/crash/prop_crash_phase.h"

namespace eggshelf {

class DessertController;
class RocketWickController;

/// Tapped pieces of a dessert float away, until the rocket inside is free and grows its fuse.
class PrizeCrashPhase : public PropCrashPhase {
 public:
  Ref<DessertController> dessert;
  Ref<RocketWickController> wickController;  // Empty when the capsule is no rocket.
  std::shared_ptr<SoundData> hitSound;

  PrizeCrashPhase() : PropCrashPhase(kWickSeconds) {}

 private:
  static constexpr float kWickSeconds = 0.5f;

  void PrepareProp() override;
  void OnTouchUpHandler(const TouchEvent& touch) override;
  void OnCompleteFx() override;

  Sequence Vibro();
};

}  // namespace eggshelf
