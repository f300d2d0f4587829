/*
 * Opens a wrapper while a finger is held and lets it close again on release. Update drives the
 * opening through two latches: past openDetectTime it goes on without the finger, and at 1 the
 * wrapper is hidden and GetLoot leads to OnComplete. Touch handlers set isHolding_ and switch
 * sound, vibration and particles, but don't move the wrapper themselves. The egg rides under the
 * wrapper's root from Initialize until the first latch sends it back to the stand. Variants supply
 * the paint, the vibration and, if they like, a different finish.
 */
#include "game/phases/foil/hold_foil_phase.h"

#include "engine/render/particle_system_utility.h"
#include "engine/scene/time.h"
#include "game/feedback/sound.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"
#include "game/phases/foil/pokeball.h"
#include "game/phases/foil/roblox_physic.h"

namespace eggshelf {

void HoldFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  egg.CreateChocolateEgg();
  hint.Setup<CapsuleTutorialScreen>(this, &saved::Tutorial::pokeballFoilShowed,
                                    [this] { return isCapsuleFullOpen_; });
  InputHandler::OnTouchDown.Subscribe(this, &HoldFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, &HoldFoilPhase::OnTouchUpHandler);
  // Begin records the egg's local pose before moving it under the wrapper, and ride_.End restores
  // that pose under eggSpot. So the egg must still be in its authored place on the stand here.
  ride_.Begin(chocolateEggTransform, pokeball->Root());
  InitializeFoilMaterial();
}

void HoldFoilPhase::Play() {
  constexpr float kHoldFadeSeconds = 0.1f;
  arrival.MoveStashedEgg();
  feedback_.Begin();
  Sound::Instance().SetHoldSourceParams(holdSound, kHoldFadeSeconds);
  OpenFoilView(this, phaseView, hint);
}

void HoldFoilPhase::End() {
  InputHandler::Unsubscribe(this);
  StartSequence(HideStandThenVariant(eggSpot, node()));
  hint.HideTutorial(true);
  feedback_.End();
}

void HoldFoilPhase::InitializeFoilMaterial() {
  // The index in `renderers` picks the materials, so the order of that list matters. An empty
  // answer leaves a renderer as it is.
  for (size_t i = 0; i < renderers.size(); ++i) PaintWithFoil(renderers[i], FoilEntriesOf(i));
}

void HoldFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  isHolding_ = true;
  hint.HideTutorial();
  // Once the wrapper opens by itself, a new touch must not restart the hold sound, vibration and
  // particles.
  if (isCapsuleOpenDetected_) return;
  VibrationInitiator::Instance().UpdateVibrationByType(vibrationType);
  Sound::Instance().SoundOnHold(true);
  holdFx->Play();
  ParticleSystemUtility::SetEmission(holdFx, true, true);
}

void HoldFoilPhase::OnTouchUpHandler(const TouchEvent&) {
  isHolding_ = false;
  Sound::Instance().SoundOnHold(false);
  StopHoldFx();
  hint.ShowDelayTutorial();
}

void HoldFoilPhase::StopHoldFx() {
  VibrationInitiator::Instance().StopVibration();
  ParticleSystemUtility::SetEmission(holdFx, false, true);
}

void HoldFoilPhase::Update() {
  if (isCapsuleFullOpen_) return;
  // At the default speed of 3, a hold goes from 0 to 0.9 in 0.3 seconds, and the last tenth takes
  // about 0.03 more.
  const bool rises = isHolding_ || isCapsuleOpenDetected_;
  pokeball->UpdateAnimationTime(Time::Delta() * (rises ? animationSpeedRise : -animationSpeedDrop));
  const float opening = pokeball->CurrentAnimationTime();
  // The two stages can't share a frame. If a slow frame of 0.05 seconds carries 0.88 past 1, that
  // frame detects the opening and the next one finishes it, so DetectOpen's effects are not
  // skipped.
  if (isCapsuleOpenDetected_) {
    if (opening >= 1) FinishOpening();
  } else if (isHolding_ && opening >= openDetectTime) {
    DetectOpen();
  }
}

void HoldFoilPhase::DetectOpen() {
  isCapsuleOpenDetected_ = true;
  openSound->Play();
  openFx->Play();
  StopHoldFx();
  VibrationInitiator::Instance().QuickVibrate();
  OnOpenDetected();
  StartSequence(SetingChocolateToEggPoint());
}

void HoldFoilPhase::FinishOpening() {
  isCapsuleFullOpen_ = true;
  pokeball->Hide();
  StartSequence(GetLoot());
}

Sequence HoldFoilPhase::SetingChocolateToEggPoint() {
  constexpr float kSeconds = 0.3f;
  co_await Seconds(delayToResetChocolateEgg);
  ride_.End(eggSpot, kSeconds);
}

Sequence HoldFoilPhase::GetLoot() {
  constexpr float kSeconds = 0.5f;
  tween::Scale(chocolateEggTransform, egg.eggSet().chocolateEndScale, kSeconds);
  co_await Seconds(kSeconds);
  OnComplete();
}

std::vector<int> PacketFoilPhase::FoilEntriesOf(size_t renderer) const {
  if (renderer == 0) return {0};
  if (renderer == 1) return {0, 1};
  return {};
}

std::vector<int> PokeballFoilPhase::FoilEntriesOf(size_t renderer) const {
  if (renderer == 0) return {0, 1};
  if (renderer == 1) return {2};
  if (renderer == 2) return {3};
  return {};
}

std::vector<int> RobloxFoilPhase::FoilEntriesOf(size_t renderer) const {
  // The first two renderers take three materials each, and any later one takes just the first.
  return renderer < 2 ? std::vector{0, 1, 2} : std::vector{0};
}

// Called from DetectOpen, so the blocks burst while the opening still has its last stretch to run.
void RobloxFoilPhase::OnOpenDetected() {
  pokeball->node()->Get<RobloxPhysic>()->Kill(pokeball->node()->position());
}

// Unlike the base, this also turns the egg to the set's end rotation, and takes 0.3 seconds
// instead of 0.5.
Sequence RobloxFoilPhase::GetLoot() {
  constexpr float kSeconds = 0.3f;
  tween::Scale(chocolateEggTransform, egg.eggSet().chocolateEndScale, kSeconds);
  tween::LocalRotate(chocolateEggTransform, egg.eggSet().chocolateEndRotation, kSeconds);
  co_await Seconds(kSeconds);
  OnComplete();
}

}  // namespace eggshelf
