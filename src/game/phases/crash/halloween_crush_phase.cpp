/*
 * A release over the kettle starts `Strike`, whose timeline swings the wand and calls `Shoot`; the
 * fireball's arrival calls `Land`, which opens a water jet. Whether a shot is the last is settled
 * at the start of the swing and travels by value in `Shot`, so `Land` need not look at the
 * counter. The last one leads to `Destruct`, where the falling parts, the drying jets and the
 * timer for `Complete` run side by side. New strikes need both `canShoot_` and a spent
 * `strikeTimer_`.
 */
#include "game/phases/crash/halloween_crush_phase.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/streams/water_flow.h"

namespace eggshelf {
namespace {

constexpr float kCrackingSeconds = 0.75f;  // From the last hit until the kettle gives way.
constexpr float kRecoilSeconds = 0.25f;
constexpr float kDebrisLifetime = 5;

}  // namespace

void HalloweenCrushPhase::PrepareProp() {
  wandControlPoint->SetPosition(wandCenterPoint->position() + kUp * wandStrikeAnimationRadius);
  // Kept in local space, because the swing and the recoil return there with `LocalMove`.
  controlPointRest_ = wandControlPoint->localPosition();
  // For the first quarter of a second a release does no more than hide the hint.
  tween::DelayedCall(this, 0.25f, [this] { canShoot_ = true; }).RealTime();
}

void HalloweenCrushPhase::Play() {
  wand.HideHammer(true);
  wand.ShowHammer(false);
  PropCrashPhase::Play();
}

void HalloweenCrushPhase::PhysicsStep() {
  if (canShoot_ && strikeTimer_ > 0) strikeTimer_ -= Time::Delta();
}

void HalloweenCrushPhase::OnTouchUpHandler(const TouchEvent& touch) {
  // Once a release has hidden the hint, it stays away.
  hint.HideTutorial();
  if (!canShoot_ || strikeTimer_ > 0) return;
  const auto hit = CheckHit(touch.position);
  // A miss costs neither a strike nor the cooldown.
  if (!hit) return;
  Strike(hit->point, hit->normal);
  strikeTimer_ = strikeCooldown;
}

void HalloweenCrushPhase::Strike(Vec3 hitPosition, Vec3 normal) {
  // The counter falls before it is compared: from 3 the shots leave 2, 1 and 0, and the third is
  // the last.
  const Shot shot{hitPosition, normal, --strikeCounts <= 0};
  if (animation_.IsActive() && !shot.isLast) {
    kettleAnimator->ResetTrigger("hit");
    animation_.Complete();
  }
  recoil_.Kill();  // It would hold the wand back from this swing.
  // The way there takes half the duration and the way back all of it. With a duration of 0.4 the
  // fireball leaves 0.2 seconds after the touch.
  animation_ =
      Timeline(this)
          .Append(tween::Move(wandControlPoint, hitPosition, wandStrikeAnimationDuration / 2))
          .AppendCallback([this, shot] { Shoot(shot); })
          .Append(
              tween::LocalMove(wandControlPoint, controlPointRest_, wandStrikeAnimationDuration));
  // After the last shot further releases are shut out, even while its fireball is still flying.
  canShoot_ = !shot.isLast;
}

void HalloweenCrushPhase::Shoot(const Shot& shot) {
  wandShootParticle->Play();
  hitSound->Play();
  recoil_ =
      tween::LocalMove(wandControlPoint, controlPointRest_, kRecoilSeconds).Ease(Ease::Linear);
  const Ref<Node> fireball =
      Instantiate(fireballTemplate, {wandFireballSpawnPoint->position(), kNoRotation}, node());
  // With a speed in place of a duration, a farther hit lands later.
  tween::Move(fireball, shot.position, fireBallFlySpeed)
      .SpeedBased()
      .OnComplete(this, [this, shot, fireball] {
        fireball->Get<ParticleSystem>()->Stop();
        // The delay leaves particles that are already out the time to fade.
        Destroy(fireball, kDebrisLifetime);
        Land(shot);
      });
}

void HalloweenCrushPhase::Land(const Shot& shot) {
  const Quat angles = CalculateWaterAngles(shot.position, shot.normal);
  explosion->PlayAt(shot.position, angles * kForward);
  VibrationInitiator::Instance().QuickVibrate();
  if (shot.isLast) return Destruct();
  CreateWater(shot.position, angles, shot.normal);
  // A kettle already in its hit state is not asked for another, and a trigger still pending is
  // cleared so that the hit does not replay.
  if (kettleAnimator->CurrentState().tag == "hit") {
    kettleAnimator->ResetTrigger("hit");
  } else {
    kettleAnimator->SetTrigger("hit");
  }
}

Quat HalloweenCrushPhase::CalculateWaterAngles(Vec3 hitPosition, Vec3 hitNormal) const {
  constexpr float kHeadOn = 0.9f, kAside = 25;
  const Node* view = phaseView->node();
  const Quat outward = LookRotation(hitNormal);
  // A dot product above 0.9 means the camera looks within about 26 degrees of straight at the
  // surface. The jet would then point at the viewer, so it is turned 25 degrees aside.
  if (glm::dot(view->forward(), -hitNormal) <= kHeadOn) return outward;
  return outward * AngleAxis(view->position().x > hitPosition.x ? kAside : -kAside, kUp);
}

void HalloweenCrushPhase::CreateWater(Vec3 position, Quat angles, Vec3 normal) {
  constexpr float kHoleLift = 1 / 60.f;
  breakSound->Play();
  Node* jet = jets_.emplace_back(Instantiate(waterTemplate, {position, angles}, kettleTransform));
  // The first child lies flat on the surface by the true normal, even when the jet is tilted, and
  // is lifted a little so that the two do not coincide.
  jet->children().at(0)->SetPose({position + jet->forward() * kHoleLift, LookRotation(normal)});
}

void HalloweenCrushPhase::Destruct() {
  kettleExplosionParticle->Play();
  kettleAnimator->SetTrigger("hit");
  StartSequence(KettlePartsFall());
  wand.HideHammer(false);
  StartSequence(DryingJets());
  // Counted in real time, and independent of whether the two sequences have finished.
  tween::DelayedCall(this, 1.25f, [this] { Complete(); }).RealTime();
  OnDestruct();
}

Sequence HalloweenCrushPhase::KettlePartsFall() {
  constexpr float kForce = 50, kRadius = 15;
  co_await Seconds(kCrackingSeconds);
  potBreak->Play();
  waterSplash->Play();
  kettleDomain->SetParent(node());
  const Vec3 middle = kettleTransform->position();
  const auto push = [middle](RigidBody& part) { part.AddExplosionForce(kForce, middle, kRadius); };
  co_await kettleParts.Fall(LooseParts::From::Top, push);
  Destroy(kettleDomain, kDebrisLifetime);
}

Sequence HalloweenCrushPhase::DryingJets() {
  constexpr float kFullFlowSize = 0.16f, kShrinkSeconds = 0.15f;
  const auto throttle = [this](float opening) {
    // Each jet needs a `WaterFlow` and a `ParticleSystem` below it; neither lookup is checked.
    for (const Ref<Node>& jet : jets_) {
      WaterFlow* flow = jet->GetInChildren<WaterFlow>();
      flow->valve = opening;
      flow->flowSize = kFullFlowSize * opening;
    }
  };
  // Half the time from the last hit until the parts have dropped: with a delay of 0.05 and 10
  // falls, (0.75 + 0.5) / 2 = 0.625 seconds.
  const float seconds = (kCrackingSeconds + kettleParts.fallDelay * kettleParts.fallCount) / 2;
  co_await tween::Float(this, 1, 0, seconds, throttle);
  for (const Ref<Node>& jet : jets_) jet->GetInChildren<ParticleSystem>()->Stop();
  co_await Seconds(0.5f);
  for (const Ref<Node>& jet : jets_) tween::Scale(jet, 0.f, kShrinkSeconds);
  // The scaling tweens are not awaited themselves, so this wait lets them end before the jets are
  // switched off.
  co_await Seconds(kShrinkSeconds);
  for (const Ref<Node>& jet : jets_) jet->SetActive(false);
}

}  // namespace eggshelf
