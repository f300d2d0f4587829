/*
 * Turns the lightning to a touched part and knocks that part off in the same call, with no flight
 * to wait for. When the last part is gone, the shell shrinks away and the next step is told.
 */
#include "game/phases/crash/lightning_crash_phase.h"

#include "engine/core/log.h"
#include "game/egg/chocolate_egg.h"
#include "game/feedback/sound.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

BreakableShell* LightningCrashPhase::PrepareEgg() {
  return egg.CreateChocolateEgg(EggBySet::PlacePose::Scaled);
}

void LightningCrashPhase::End() {
  // The base stops the touches and the hint but leaves the node on, so it is switched off here.
  TapCrashPhase::End();
  node()->SetActive(false);
}

void LightningCrashPhase::Strike(const PartHit& hit) {
  Log("hit");
  verticalLightning->SetRotation(AimAt(lightningContainer.node, hit.point));
  Sound::Instance().CrashPhaseHit(hitSound);
  hit.Show(*hitFx);
  hit.part->Kill(true);
  hit.part->DestroyFreinds(destroyFriendsCount, true);
}

Sequence LightningCrashPhase::Hiding() {
  constexpr float kSeconds = 0.6f;
  lightningContainer.Hide(false);
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), 0.3f);
  shell()->ShrinkParts(kSeconds);
  // The wait matches the shrinking, so the parts are hidden only at the end of it.
  co_await Seconds(kSeconds);
  shell()->HideParts();
  OnComplete();
}

}  // namespace eggshelf
