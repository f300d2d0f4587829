/*
 * Shuts the control before `Hiding` starts, and scales the capsule over the same 0.3 seconds that
 * `Hiding` is given.
 */
#include "game/phases/crash/beach_crash_phase.h"

#include "game/phases/nozzle_control.h"
#include "game/tools/hose.h"

namespace eggshelf {

void BeachCrashPhase::OnAllEggKilledHandler() {
  constexpr float kTurnSeconds = 0.3f;
  control->Close();
  hammer->LookAt = false;
  StartSequence(Hiding(kTurnSeconds));
  tween::Scale(finale.capsule, capsuleTargetScale, kTurnSeconds);
}

}  // namespace eggshelf
