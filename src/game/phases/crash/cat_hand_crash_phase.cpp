/*
 * The touch handlers only record the finger, and `Update` turns the laser after it once the hold
 * delay has run out. A beam that rests on a part sends the paw, whose callback does the killing. A
 * release without a drag goes through `QuickTouchKill` instead, which swings the laser to the
 * tapped point and ends in the same `CheckForHit`. When the parts are gone, `Hiding` sets
 * `isCompelted_`, which stops the aiming, and finishes with `OnComplete`.
 */
#include "game/phases/crash/cat_hand_crash_phase.h"

#include "engine/render/particle_system.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/feedback/sound.h"
#include "game/phases/crash/crash_opening.h"
#include "game/tools/shooters/cat_hand.h"
#include "game/tools/shooters/laser.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

void CatHandCrashPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  laser->Stop(true);
  // `End` reaches for this same egg to unsubscribe, so it counts on `Initialize` having run.
  egg.CreateChocolateEgg(EggBySet::PlacePose::Scaled, ModelSetType::Animals)
      ->OnAllPartKilled.Subscribe(this, [this] { StartSequence(Hiding()); });
  hint.Setup<TapTutorialScreen>(this, &saved::Tutorial::lightningCrashShowed,
                                [this] { return isCompelted_; });
  InputHandler::OnTouchDown.Subscribe(this, &CatHandCrashPhase::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &CatHandCrashPhase::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &CatHandCrashPhase::OnTouchUpHandler);
}

void CatHandCrashPhase::Play() {
  constexpr float kHoldFadeSeconds = 0.1f;
  laserContainer.GrowIn();
  feedback_.Begin();
  Sound::Instance().SetHoldSourceParams(holdSound, kHoldFadeSeconds);
  OpenCrashView(this, phaseView, hint);
}

void CatHandCrashPhase::End() {
  hint.HideTutorial(true);
  InputHandler::Unsubscribe(this);
  egg.chocolateEgg()->OnAllPartKilled.Unsubscribe(this);
  feedback_.End();
  node()->SetActive(false);
}

void CatHandCrashPhase::OnTouchDownHandler(const TouchEvent& touch) {
  constexpr float kSecondsBeforeAiming = 0.1f;
  if (!isCompelted_) Sound::Instance().SoundOnHold(true);
  // A touch shorter than this never aims through `Update`; its release does the work.
  holdTime_ = kSecondsBeforeAiming;
  wasDrag_ = false;
  isHolding_ = true;
  pointPosition_ = touch.position;
  laser->Launch();
  hint.HideTutorial();
}

void CatHandCrashPhase::OnTouchDragHandler(const TouchEvent& touch) {
  wasDrag_ = true;
  hint.HideTutorial();
  pointPosition_ = touch.position;
}

void CatHandCrashPhase::OnTouchUpHandler(const TouchEvent& touch) {
  Sound::Instance().SoundOnHold(false);
  reload.Clear();
  isHolding_ = false;
  hint.ShowDelayTutorial();
  laser->Stop(false);
  StopTargetFx();
  // A drag has already aimed the beam. A finger that stayed still gets the quick kill, however
  // long it was down.
  if (std::exchange(wasDrag_, false)) return;
  // Both are stopped, or after two fast taps the old swing would pull the laser away from the new
  // one.
  quickTouchKill_.Stop();
  swing_.Kill();
  quickTouchKill_ = StartSequence(QuickTouchKill(touch.position));
}

void CatHandCrashPhase::Update() {
  holdTime_ -= Time::Delta();
  reload.Tick();
  if (isCompelted_) return;
  firstSide.Tick(*eggSpot);
  // While a quick kill swings the laser, a new finger must not turn it elsewhere.
  if (!isHolding_ || holdTime_ > 0 || quickTouchKill_.IsRunning()) return;
  if (const auto hit = HitUnder(pointPosition_ + screenRayOffset * kScreenSize, hitMask)) {
    UpdateLaserPosition(*hit);
    CheckForHit();
  }
}

void CatHandCrashPhase::UpdateLaserPosition(const RaycastHit& hit) {
  Node* pointer = laser->node();
  pointer->SetRotation(
      EaseToward(pointer->rotation(), AimAt(pointer, hit.point), laserRotationSmooth));
  laser->UpdateBeamPosition(hit.point);
}

void CatHandCrashPhase::CheckForHit() {
  constexpr float kReach = 100;
  const Node* pointer = laser->node();
  const auto hit = physics::Raycast({pointer->position(), pointer->forward()}, kReach, hitMask);
  EggPart* part = hit ? hit->node()->Get<EggPart>() : nullptr;
  if (!part) return StopTargetFx();
  // The reload holds back only the paw; the target effect follows the beam in the meantime too.
  if (reload.IsReady()) SendPaw({*hit, part});
  ActivateTargetFx(hit->point);
}

void CatHandCrashPhase::SendPaw(const PartHit& hit) {
  const Vec3 outward = Normalized(hit.node()->position() - egg.chocolateEgg()->node()->position());
  // The hit is captured by value, because the paw may land after this call has returned.
  catHand->Hit(hit, outward, [this, hit] {
    hit.Show(*hitFx);
    hit.part->Kill(true);
    hit.part->DestroyFreinds(destroyFriendsCount, true);
  });
  // The wait counts from the sending of the paw, not from its blow.
  reload.Start();
}

Sequence CatHandCrashPhase::QuickTouchKill(Vec2 pos) {
  constexpr float kSwingSeconds = 0.2f;
  if (const std::optional<PartHit> hit = PartUnder(pos, hitMask)) {
    ActivateTargetFx(hit->point);
    // The release that led here has just stopped the laser, so it is launched again for the swing.
    laser->Launch();
    laser->UpdateBeamPosition(hit->point);
    swing_ = tween::Rotate(laser->node(), AimAt(laser->node(), hit->point), kSwingSeconds);
    // `CheckForHit` casts along the laser's own direction, which meets the tapped point only when
    // the swing is over.
    co_await swing_;
    CheckForHit();
    // A finger that has come down meanwhile keeps its beam.
    if (!isHolding_) laser->Stop(false);
    StopTargetFx();
  }
  co_await NextFrame();
}

void CatHandCrashPhase::ActivateTargetFx(Vec3 position) {
  targetFx->node()->SetPosition(position);
  targetFx->node()->SetActive(true);
}

void CatHandCrashPhase::StopTargetFx() { targetFx->node()->SetActive(false); }

Sequence CatHandCrashPhase::Hiding() {
  // Set before the first wait, so that `Update` sends no more paws during the finale.
  isCompelted_ = true;
  laserContainer.Hide(false);
  StopTargetFx();
  Sound::Instance().SoundOnHold(false);
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), 0.3f);
  // The leftover parts are hidden after 0.6 seconds, and the phase completes 1.6 seconds after the
  // last kill.
  co_await Seconds(0.6f);
  egg.chocolateEgg()->HideParts();
  co_await Seconds(1);
  OnComplete();
}

}  // namespace eggshelf
