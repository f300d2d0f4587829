/*
 * Brings the guns in, turns each strike into a shot, and lets the rest of the egg fall once the
 * egg allows it. The start position of the guns has to be stored while the egg is prepared, before
 * they are moved, because hiding sends them back there. The damage waits for the shot's callback
 * and is not done by the touch itself.
 */
#include "game/phases/crash/voxel_guns_crash_phase.h"

#include "game/egg/voxel_egg.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/tools/shooters/voxel_gun.h"

namespace eggshelf {

BreakableShell* VoxelGunsCrashPhase::PrepareEgg() {
  startGunsPosition_ = gunsDomain->position();
  return chocolateEgg;
}

void VoxelGunsCrashPhase::BringIn() {
  // Jumps to the start first, so that the visible slide begins there.
  HideGuns(true);
  ShowGuns(false);
}

void VoxelGunsCrashPhase::MoveGuns(Vec3 to, bool immediate) {
  const Tween move = tween::Move(gunsDomain, to, gunsAppearDuration);
  if (immediate) move.Complete();
}

void VoxelGunsCrashPhase::Strike(const PartHit& hit) {
  hitSound->Play();
  VibrationInitiator::Instance().QuickVibrate(0.4f, 0.07f);
  NextOf(guns)->Shoot(hit.point, [this, hit] {
    hit.part->Kill(true);
    hit.part->DestroyFreindsBetterRandom(destroyCount, true);
    hit.Show(*hitFx);
  });
}

void VoxelGunsCrashPhase::LateUpdate() {
  if (chocolateEgg->CanDestroyOther()) chocolateEgg->DestroyAll();
}

Sequence VoxelGunsCrashPhase::Hiding() {
  HideGuns(false);
  finale.OnCompleteFx();
  finale.capsule->SetParent(node());
  tween::Rotate(finale.capsule, 360.f * kUp, 0.5f, Turn::AboutOwnAxes);
  return HandingOver();
}

}  // namespace eggshelf
