/*
 * Ends a part either when a gun's charge lands or right at the touch, depending on the variant.
 * Both variants share the egg, the held back start and the finale, which leads into HandingOver.
 */
#include "game/phases/crash/patient_crash_phase.h"

#include "game/egg/chocolate_egg.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/tools/shooters/shot.h"
#include "game/tools/shooters/tnt_gun.h"

namespace eggshelf {

PatientCrashPhase::PatientCrashPhase()
    : TapCrashPhase(&saved::Tutorial::tntCrashShowed, 0.5f, HeldBack::TimersAndTouches) {
  // firstSide isn't ticked until the start delay of 0.5 seconds is over, so this comes on top of
  // it.
  firstSide.delay = 0.2f;
}

BreakableShell* PatientCrashPhase::PrepareEgg() { return egg.CreateChocolateEgg(); }

Sequence PatientCrashPhase::Hiding() {
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), 0.5f);
  return HandingOver([this] { frogsContainer.Hide(false); });
}

void TNTCrashPhase::Strike(const PartHit& hit) {
  // The hit is copied into the callback, since the caller's own is gone once Strike has returned.
  NextOf(tntGuns)->Shoot(hit.point, hit.normal, [this, hit] {
    hit.part->Kill(true);
    hit.part->DestroyFreinds(destroyConnectedParts, true);
    hit.Show(*hitFx);
  });
}

void SkullWebCrashPhase::Strike(const PartHit& hit) {
  hitSound->Play();
  hit.part->DissolveKill();
  // The effect appears at the position of the part's node, not at the touched point as with
  // PartHit::Show.
  SpawnShot(node(), hitFx, hit.node()->position());
  VibrationInitiator::Instance().QuickVibrate();
}

}  // namespace eggshelf
