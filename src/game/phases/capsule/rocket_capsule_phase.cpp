/*
 * Opening launches the rocket at once, but the capsule counts as fully open only after
 * ActivateOpenFx has run and the burst has lasted one real second. The toy is made when the phase
 * ends, before the base class does its own ending.
 */
#include "game/phases/capsule/rocket_capsule_phase.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {
namespace {

constexpr float kBurstSeconds = 1;

}  // namespace

void RocketCapsulePhase::End() {
  MakeToy();
  HoldCapsulePhase::End();
}

void RocketCapsulePhase::OpenCapsule() {
  VibrationInitiator::Instance().StopVibration();
  VibrationInitiator::Instance().QuickVibrate();
  launchSound->Play();
  capsule->Open();
  wickParticle->node()->SetActive(false);
  rocketFire->Play();
  rocketLaunchedParticle->Play();
  tween::DelayedCall(this, destroyRocketTime,
                     [] { VibrationInitiator::Instance().QuickVibrate(); });
}

void RocketCapsulePhase::ActivateOpenFx() {
  // The burst starts only on a true result, so an event that comes again does not report the
  // opening twice.
  if (PlayOpenFxOnce()) StartSequence(Bursting());
}

Sequence RocketCapsulePhase::Bursting() {
  rocketFire->Stop();
  co_await RealSeconds(kBurstSeconds);
  OnCapsuleFullOpen();
}

}  // namespace eggshelf
