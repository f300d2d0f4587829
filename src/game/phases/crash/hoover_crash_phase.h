#pragma once

#include "game/phases/crash/nozzle_crash_phase.h"

namespace eggshelf {

/// The egg is vacuumed up. The next step begins with the last part, while this one tidies up.
class HooverCrashPhase : public NozzleCrashPhase {
 public:
  void End() override;

 private:
  void OnAllEggKilledHandler() override { OnComplete(); }

  Sequence Lingering();
};

}  // namespace eggshelf
