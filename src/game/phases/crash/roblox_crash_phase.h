#pragma once

#include <memory>

#include "game/phases/crash/nozzle_crash_phase.h"

namespace eggshelf {

class SoundData;

/// The egg is vacuumed up, to an ambience of its own.
class RobloxCrashPhase : public NozzleCrashPhase {
 public:
  std::shared_ptr<SoundData> phaseStartSound;

  void Play() override;

 private:
  void OnAllEggKilledHandler() override;
};

}  // namespace eggshelf
