#pragma once

#include "game/phases/crash/nozzle_crash_phase.h"

namespace eggshelf {

class Hose;

/// The egg is blasted apart with a water gun.
class BeachCrashPhase : public NozzleCrashPhase {
 public:
  Ref<Hose> hammer;
  Vec3 capsuleTargetScale = kOne;

 private:
  void OnAllEggKilledHandler() override;
};

}  // namespace eggshelf
