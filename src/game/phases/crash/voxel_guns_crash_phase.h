#pragma once

#include "game/phases/crash/tap_crash_phase.h"

namespace eggshelf {

class VoxelEgg;
class VoxelGun;

/// Turrets roll in and lob blocks at an egg of cubes. It never turns: once enough cubes are down,
/// the rest fall.
class VoxelGunsCrashPhase : public TapCrashPhase {
 public:
  VoxelGunsCrashPhase()
      : TapCrashPhase(&saved::Tutorial::blastersCrashShowed, 0.4f, HeldBack::Timers) {}

  Ref<VoxelEgg> chocolateEgg;
  std::vector<Ref<VoxelGun>> guns;
  Ref<Node> gunsDomain;  // Carries the guns, and begins out of view.
  Vec3 targetGunsPosition = kZero;
  float gunsAppearDuration = 0.4f;
  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> hitSound;
  int destroyCount = 0;  // Neighbours that fall with each cube.

  void ShowGuns(bool immediate) { MoveGuns(targetGunsPosition, immediate); }
  void HideGuns(bool immediate) { MoveGuns(startGunsPosition_, immediate); }

 private:
  BreakableShell* PrepareEgg() override;
  void BringIn() override;
  void OnCameraArrived() override { ShowGuns(false); }
  void Strike(const PartHit& hit) override;
  Sequence Hiding() override;
  void LateUpdate() override;

  void MoveGuns(Vec3 to, bool immediate);

  Vec3 startGunsPosition_ = kZero;
};

}  // namespace eggshelf
