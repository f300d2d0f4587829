/*
 * Two phases share one pond: `Strike` picks the point and the way to kill, and `Snap` lets a
 * frog's tongue carry it out. `FrogsCrashPhase` hands its egg to the base class.
 * `FrogsNestCrashPhase` has no shell to hand over, so it counts on the flies' own events to learn
 * that the work is done. Both move the capsule in `Hiding` and then finish through `Leaving`.
 */
#include "game/phases/crash/frogs_crash_phase.h"

#include "engine/physics/rigid_body.h"
#include "game/egg/chocolate_egg.h"
#include "game/feedback/sound.h"
#include "game/tools/frogs/fly.h"
#include "game/tools/frogs/frog.h"

namespace eggshelf {
namespace {

constexpr float kSecondsUnseen = 1;
constexpr float kSecondsToGrow = 0.5f;

}  // namespace

// The base is given 1.5 seconds: one with the pond hidden and half a second for the prey to grow.
FrogPondPhase::FrogPondPhase()
    : TapCrashPhase(&saved::Tutorial::frogsCrashShowed, kSecondsUnseen + kSecondsToGrow,
                    HeldBack::TimersAndTouches) {}

void FrogPondPhase::End() {
  TapCrashPhase::End();
  feedback_.End();
}

Sequence FrogPondPhase::Surfacing() {
  // Frogs and prey are hidden first, so that the entrance a second later starts from nothing.
  frogsContainer.Hide(true);
  HidePrey();
  co_await Seconds(kSecondsUnseen);
  frogsContainer.Show(false);
  ShowPrey();
}

void FrogPondPhase::PlayStartSound() {
  feedback_.Begin();
  Sound::Instance().PhaseStart(phaseStartSound);
}

void FrogPondPhase::Snap(const PartHit& hit, Vec3 point, Action kill) {
  // `hit` and `kill` are copied into the callback, which may run after this call has returned.
  NextOf(frogs)->Shoot(point, hit.node(), [this, hit, kill] {
    hitSound->Play();
    kill();
    hit.Show(*hitFx);
  });
}

// Not a coroutine itself: the effects and the sound play during the call, and only the handing
// over is left to the returned sequence.
Sequence FrogPondPhase::Leaving() {
  finale.OnCompleteFx();
  Sound::Instance().PhaseEnd();
  return HandingOver([this] { frogsContainer.Hide(false); });
}

BreakableShell* FrogsCrashPhase::PrepareEgg() { return chocolateEgg; }

void FrogsCrashPhase::Strike(const PartHit& hit) {
  Snap(hit, hit.point, [part = hit.part] { part->Kill(false); });
}

Sequence FrogsCrashPhase::Hiding() {
  finale.TurnCapsule(node(), 0.5f);
  return Leaving();
}

BreakableShell* FrogsNestCrashPhase::PrepareEgg() {
  for (Fly* fly : node()->GetAllInChildren<Fly>()) {
    flies_.push_back(fly);
    fly->OnKill.Subscribe(this, &FrogsNestCrashPhase::OnFlyKillHandler);
  }
  for (RigidBody* stick : nestTransform->GetAllInChildren<RigidBody>())
    nestSticks_.push_back(stick);
  return nullptr;
}

void FrogsNestCrashPhase::End() {
  FrogPondPhase::End();
  for (const Ref<Fly>& fly : flies_) fly->OnKill.Unsubscribe(this);
}

void FrogsNestCrashPhase::ScaleFlies(float scale, bool immediate) {
  for (const Ref<Fly>& fly : flies_) {
    const Tween scaling = tween::Scale(fly->node(), scale, kSecondsToGrow);
    if (immediate) scaling.Complete();
  }
}

std::optional<PartHit> FrogsNestCrashPhase::TargetUnder(Vec2 screenPos) const {
  const auto hit = HitUnder(screenPos, hitMask);
  if (!hit || !hit->node()->Get<Fly>()) return {};
  // A fly is no egg part, so the part stays empty and `Strike` finds the fly through the node.
  return PartHit{*hit, {}};
}

void FrogsNestCrashPhase::Strike(const PartHit& hit) {
  const Ref<Fly> fly = hit.node()->Get<Fly>();
  // The tongue aims at the fly's body, not at the touched point of its collider.
  Snap(hit, fly->Body()->position(), [fly] { fly->Kill(); });
}

void FrogsNestCrashPhase::OnFlyKillHandler() {
  // A fly has to count as killed before it raises its event, or the last one would still be found
  // alive and the phase would not end.
  if (std::ranges::all_of(flies_, [](const Fly* fly) { return fly->IsKilled(); }))
    OnAllEggKilledHandler();
}

Sequence FrogsNestCrashPhase::Hiding() {
  constexpr float kSeconds = 0.4f;
  finale.capsule->SetParent(capsuleTarget);
  tween::LocalRotate(finale.capsule, kNoRotation, kSeconds);
  tween::LocalMove(finale.capsule, kZero, kSeconds);
  tween::Scale(finale.capsule, 1, kSeconds);
  DestroyNest();
  return Leaving();
}

void FrogsNestCrashPhase::DestroyNest() {
  constexpr float kTwist = 5;
  const Vec3 center = finale.capsule->position();
  for (const Ref<RigidBody>& stick : nestSticks_) {
    // A kinematic body ignores forces, so this comes before the push.
    stick->isKinematic = false;
    stick->AddExplosionForce(nestDestroyStrength, center, nestDestroyRadius);
    // The axis points from the capsule to the stick, so each stick spins about its own line of
    // flight.
    stick->AddTorque(kTwist * Normalized(stick->node()->position() - center), ForceMode::Impulse);
  }
}

}  // namespace eggshelf
