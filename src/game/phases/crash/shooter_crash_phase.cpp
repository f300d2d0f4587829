/*
 * Hands each hit to the next shooter in turn and leaves it to the variant when the part is knocked
 * off. At the end the variant presents the capsule its own way, and HandingOver then hides
 * everything.
 */
#include "game/phases/crash/shooter_crash_phase.h"

#include "engine/core/log.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {
namespace {

// HandingOver switches the capsule off after 0.5 seconds, so a longer turn or settling would be
// cut short.
constexpr float kCapsuleTurnSeconds = 0.5f;
constexpr float kSettleSeconds = 0.4f;

}  // namespace

BreakableShell* ShooterCrashPhase::PrepareEgg() {
  // Inactive shooters are collected too. The list is made once, so a shooter added later gets no
  // turn.
  shooters_ = node()->GetAllInChildren<IShoot>(Inactive::Include);
  return egg.CreateChocolateEgg(pose_, typeWithoutSet_);
}

void ShooterCrashPhase::CheckForHit(Vec2 screenPos) {
  Log("{}", shooters_.size());
  TapCrashPhase::CheckForHit(screenPos);
}

// A variant that gives no OnKill, such as PistolsCrashPhase, has to knock the part off itself.
void ShooterCrashPhase::Shoot(const PartHit& hit, Action OnKill) const {
  NextOf(shooters_)->Shoot(hit, std::move(OnKill));
}

// The arguments are taken by value because the sequence goes on after the caller has returned.
Sequence ShooterCrashPhase::DelayedKillPart(Ref<EggPart> eggPart, int friends) {
  co_await Seconds(0.01f);
  eggPart->Kill(true);
  eggPart->DestroyFreinds(friends, true);
}

void ShooterCrashPhase::TurnCapsule() { finale.TurnCapsule(node(), kCapsuleTurnSeconds); }

void ShooterCrashPhase::TurnStandBack() {
  tween::Rotate(eggSpot->node(), kNoRotation, kSettleSeconds);
}

void ShooterCrashPhase::ScaleCapsule(Vec3 scale) {
  tween::Scale(finale.capsule, scale, kSettleSeconds);
}

Sequence ShooterCrashPhase::Hiding() {
  finale.OnCompleteFx();
  PresentCapsule();
  return HandingOver([this] { pistolsContainer.Hide(false); });
}

}  // namespace eggshelf
