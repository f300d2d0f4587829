/*
 * Plays the closing effects, with vibration and sound as the flags allow, and starts the capsule's
 * turn without waiting for it; a caller that needs it finished has to wait.
 */
#include "game/phases/crash/crash_finale.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

void CrashFinale::OnCompleteFx() const {
  if (vibrates) VibrationInitiator::Instance().QuickVibrate();
  if (playsSound) Sound::Instance().CrashPhaseComplete();
  for (const Ref<ParticleSystem>& fx : completeFxes) fx->Play();
}

void CrashFinale::TurnCapsule(Node* variant, float seconds) const {
  capsule->SetParent(variant);
  tween::Rotate(capsule, capsuleEndAngle, seconds);
}

}  // namespace eggshelf
