/*
 * Grows a plant by holding a finger to pour water on it. A touch tips the leyka, a delayed call
 * turns the water on, and Grow passes the state to the playback: working with water, waiting while
 * the leyka tips, lifted otherwise. Crossing the open border shuts the water and sends the leyka
 * back, while the plant runs on by itself to its end, where Complete reports it. Touches start no
 * water until leykaActive_ is set.
 */
#include "game/phases/foil/physalis_foil_phase.h"

#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/streams/water_flow.h"

namespace eggshelf {

void PhysalisFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<CapsuleTutorialScreen>(this, &saved::Tutorial::physalisHoldShowed,
                                    [this] { return plant.playToEnd(); });
  InputHandler::OnTouchDown.Subscribe(this, &PhysalisFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, &PhysalisFoilPhase::OnTouchUpHandler);
  if (!renderers.empty()) PaintWithFoil(renderers.front(), {0, 1});
  // Puts the animator at the plant's starting time before the first Tick.
  plant.Show();
}

void PhysalisFoilPhase::Play() {
  const Tween flight = arrival.MoveStashedEgg().OnComplete(this, [this] { ShowLeyka(); });
  // Covers a flight that is already over when it is returned, so that the leyka still appears.
  if (flight.IsDone()) ShowLeyka();
  feedback_.Begin();
  Sound::Instance().SetHoldSourceParams(holdSound, 0.1f);
  OpenFoilView(this, phaseView, hint, Ease::OutSine);
}

void PhysalisFoilPhase::End() {
  hint.HideTutorial(true);
  StartSequence(HideStandThenVariant(eggSpot, node(), 0.1f));
  InputHandler::Unsubscribe(this);
  // A switch still pending could otherwise start the water and its vibration after the phase has
  // ended.
  delayedWaterCall_.Kill();
  feedback_.End();
}

void PhysalisFoilPhase::Complete() {
  // Update calls this every frame while the plant is at its end; the exchange lets the event out
  // once.
  if (!std::exchange(isCompelted_, true)) OnComplete();
}

void PhysalisFoilPhase::ShowLeyka() {
  tween::Move(leyka, leykaTargetPoint->position(), 0.4f);
  // The leyka accepts touches after 0.25 seconds, before its move of 0.4 is over. A finger that
  // was already down has to lift and press again, as water starts from a touch-down.
  tween::DelayedCall(this, 0.25f, [this] { leykaActive_ = true; }).RealTime();
}

void PhysalisFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  if (!leykaActive_) return;
  hint.HideTutorial();
  if (plant.playToEnd()) return;
  Sound::Instance().SoundOnHold(true);
  ActivateWater();
}

void PhysalisFoilPhase::OnTouchUpHandler(const TouchEvent&) {
  Sound::Instance().SoundOnHold(false);
  if (!leykaActive_) return;
  hint.ShowDelayTutorial();
  DeactivateWater();
}

void PhysalisFoilPhase::ActivateWater() {
  constexpr float kTippingSeconds = 0.35f;
  isHolding_ = true;
  leykaAnimator->SetBool(LeykaActivateHash, true);
  SwitchWaterAfter(kTippingSeconds, [this] {
    waterActive_ = true;
    holdParticle->Play();
    waterDropParticle->Play();
    VibrationInitiator::Instance().UpdateVibrationByType(VibrationPalleteType::PhysalicWater);
  });
}

void PhysalisFoilPhase::DeactivateWater() {
  constexpr float kDrippingSeconds = 0.25f;
  isHolding_ = waterActive_ = false;
  holdParticle->Stop();
  waterDropParticle->Stop();
  VibrationInitiator::Instance().StopVibration();
  SwitchWaterAfter(kDrippingSeconds, [this] { leykaAnimator->SetBool(LeykaActivateHash, false); });
}

void PhysalisFoilPhase::SwitchWaterAfter(float seconds, Action action) {
  // One pending switch at a time: letting go after 0.2 seconds cancels the pour due at 0.35, so a
  // short tap spills no water and the leyka tips back 0.25 seconds later.
  delayedWaterCall_.Kill();
  delayedWaterCall_ = tween::DelayedCall(this, seconds, std::move(action)).RealTime();
}

void PhysalisFoilPhase::Update() {
  for (const Ref<WaterFlow>& flow : flows)
    flow->valve = Lerp(flow->valve, waterActive_ ? 1.f : 0.f, Time::kStep * waterSwitchSpeed);
  Grow();
  if (plant.IsAtEnd()) Complete();
}

void PhysalisFoilPhase::Grow() {
  using enum HoldPlayback::Finger;
  constexpr float kSoundLead = 0.13f;
  // For a time that falls towards the border, the sound comes slightly early: with a border at 0.3
  // it plays below 0.43. The exchange stands last in the condition below, so the flag is not used
  // up before water is running and the plant is near.
  const bool isNearlyOpen = plant.time() < plant.openTimeBorder + kSoundLead;
  if (waterActive_ && isNearlyOpen && !std::exchange(completeHasPlayed_, true))
    completeSound->Play();
  // True in a single frame, so the steps below run once. The leyka's return waits half a second,
  // which leaves room for the 0.25 seconds before it tips back.
  if (!plant.Tick(waterActive_ ? Working : isHolding_ ? Waiting : Lifted)) return;
  tween::Move(leyka, leykaStartPoint->position(), 0.5f).Delay(0.5f);
  Sound::Instance().SoundOnHold(false);
  DeactivateWater();
}

}  // namespace eggshelf
