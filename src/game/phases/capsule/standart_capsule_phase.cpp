/*
 * Polls the capsule's animation time: from openFxTime on it asks for the pop, and from 1 on it
 * reports the capsule fully open.
 */
#include "game/phases/capsule/standart_capsule_phase.h"

#include "game/feedback/sound.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {

void StandartCapsulePhase::Update() {
  FollowFinger();
  const float time = capsule->CurrentAnimationTime();
  if (time >= openFxTime) ActivateOpenFx();
  if (time >= 1) OnCapsuleFullOpen();
}

void StandartCapsulePhase::ActivateOpenFx() {
  // Update asks again on each pass beyond openFxTime, so this check keeps the sound and the pulse
  // from repeating.
  if (!PlayOpenFxOnce()) return;
  openSound ? openSound->Play() : Sound::Instance().CapsulePop();
  VibrationInitiator::Instance().QuickVibrate();
}

}  // namespace eggshelf
