/*
 * Adds an ambience to the shared nozzle run, started after the base Play and ended as soon as the
 * last part is gone, before the capsule's finale.
 */
#include "game/phases/crash/roblox_crash_phase.h"

#include "game/feedback/sound.h"
#include "game/phases/nozzle_control.h"

namespace eggshelf {

void RobloxCrashPhase::Play() {
  NozzleCrashPhase::Play();
  Sound::Instance().PhaseStart(phaseStartSound);
}

void RobloxCrashPhase::OnAllEggKilledHandler() {
  constexpr float kTurnSeconds = 0.5f;
  control->Close();
  Sound::Instance().PhaseEnd();
  StartSequence(Hiding(kTurnSeconds));
}

}  // namespace eggshelf
