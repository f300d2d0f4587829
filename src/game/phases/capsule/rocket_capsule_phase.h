#pragma once

#include "game/phases/capsule/hold_capsule_phase.h"
#include "game/phases/capsule/rocket_capsule.h"

namespace eggshelf {

/// Holding burns a rocket's fuse. The rocket flies, bursts and lets the toy out.
class RocketCapsulePhase : public HoldCapsulePhase {
 public:
  Ref<RocketCapsule> capsule;
  float destroyRocketTime = 1;  ///< Seconds from the launch to a last pulse.
  Ref<ParticleSystem> rocketFire;
  Ref<ParticleSystem> wickParticle;
  Ref<ParticleSystem> rocketLaunchedParticle;
  std::shared_ptr<SoundData> launchSound;

  void End() override;

  /// An event of the rocket's flight must call it; until then the rocket is not open.
  void ActivateOpenFx();

 private:
  void Update() override { FollowFinger(); }
  CapsuleShell& Shell() const override { return *capsule; }
  void OpenDetected() override { OpenCapsule(); }

  void OpenCapsule();
  Sequence Bursting();
};

}  // namespace eggshelf
