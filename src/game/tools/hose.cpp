/*
 * Kills each live part that the beam reaches, leaves a splash where it was hit and then brings
 * down parts connected to it; the vibration and the water are switched together.
 */
#include "game/tools/hose.h"

#include "game/egg/egg_part.h"
#include "game/feedback/vibration_initiator.h"
#include "game/flow/level_phase.h"

namespace eggshelf {

void Hose::Work() {
  SweepBeam([this](EggPart& part, Vec3 point) {
    part.Kill(true);
    // Under the phase, a splash is cleared with the level.
    const auto* phase = node()->GetInParent<ILevelPhase>();
    // With no phase above the hose, the splash gets a null parent.
    Instantiate(hitFx, Pose{point}, phase ? phase->Transform() : nullptr);
    part.DestroyFreinds(destroyConnectedCount, false);
  });
}

void Hose::SwitchFx(bool on) {
  constexpr float kValveSeconds = 0.1f;
  VibrationInitiator& vibration = VibrationInitiator::Instance();
  on ? vibration.UpdateVibrationByType(VibrationPalleteType::WaterGun) : vibration.StopVibration();
  SwitchWater(on, kValveSeconds);
}

}  // namespace eggshelf
