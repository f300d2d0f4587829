/*
 * Runs a phase in which a held finger drives a cutting animation, after which a dessert is
 * presented. The touch handlers keep the holding flag and the effects around it; Update() feeds
 * that flag to `cut`, whose answers decide when the wrapper breaks open and when the dessert is
 * served. The knife's sparkles need two flags at once, one from touch and one from events of the
 * clip.
 */
#include "game/phases/foil/prize_foil_phase.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/foil/foil_paint.h"
#include "game/phases/foil/foil_retreat.h"

namespace eggshelf {

void PrizeFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<CapsuleTutorialScreen>(this, &saved::Tutorial::foilEggShowed,
                                    [this] { return isHolding_ || cut.playToEnd(); });
  knifeStartPosition_ = knife->localPosition();
  InputHandler::OnTouchDown.Subscribe(this, &PrizeFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchUp.Subscribe(this, &PrizeFoilPhase::OnTouchUpHandler);
  InitializeFoilMaterial();
}

void PrizeFoilPhase::Play() {
  feedback_.Begin();
  Sound::Instance().SetHoldSourceParams(holdSound, 0.1f);
  arrival.MoveStashedEgg();
  OpenFoilView(this, phaseView, hint, Ease::OutSine);
}

void PrizeFoilPhase::End() {
  hint.HideTutorial(true);
  StartSequence(HideStandThenVariant(eggSpot, node(), dessertSetupDuration));
  InputHandler::Unsubscribe(this);
  // The bob loops forever, so it has to be killed here.
  knifeTween_.Kill();
  feedback_.End();
}

void PrizeFoilPhase::InitializeFoilMaterial() {
  const auto renderers = cut.animator->node()->GetAllInChildren<MeshRenderer>();
  PaintWithFoil(renderers.at(0), {2, 0});
  // Renderers 4, 5 and 6 get entries 0, 1 and 2; renderers 1 to 3 are left as they are.
  for (int entry : {0, 1, 2}) PaintWithFoil(renderers.at(4 + entry), {entry});
}

void PrizeFoilPhase::EnableKnifeParticle() {
  // Remembered even with no finger down, so that a touch later in this stretch of the clip can
  // start the sparkles.
  enableKnifeParticle_ = true;
  if (isHolding_) knifeSparkles->Play();
}

void PrizeFoilPhase::DisableKnifeParticle() {
  enableKnifeParticle_ = false;
  knifeSparkles->Stop();
}

void PrizeFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  hint.HideTutorial();
  if (cut.playToEnd()) return;
  isHolding_ = true;
  Sound::Instance().SoundOnHoldPausing(true);
  holdParticle->Play();
  knifeTween_.Kill();
  knifeTween_ = tween::LocalMove(knife, knifeStartPosition_, 0.5f);
  if (enableKnifeParticle_) knifeSparkles->Play();
  VibrationInitiator::Instance().UpdateVibrationByType(VibrationPalleteType::PrizeCut);
}

void PrizeFoilPhase::OnTouchUpHandler(const TouchEvent&) {
  Sound::Instance().SoundOnHoldPausing(false);
  isHolding_ = false;
  holdParticle->Stop();
  knifeTween_.Kill();
  // The target is absolute, so repeated lifts don't add up: from a start of 1 and a step of 2.5,
  // the knife rises to 3.5 each time.
  knifeTween_ =
      tween::LocalMoveY(knife, knifeStartPosition_.y + knifeAnimationStep, knifeMoveDuration)
          .Ease(knifeMoveEase)
          .Loops(kForever, Loop::Yoyo);
  knifeSparkles->Stop();
  VibrationInitiator::Instance().StopVibration();
}

void PrizeFoilPhase::Update() {
  using enum HoldPlayback::Finger;
  if (cut.Tick(isHolding_ ? Working : Lifted)) BreakOpen();
  // The end can last for many frames; the exchange lets the sequence start only once.
  if (cut.IsAtEnd() && !std::exchange(isServing_, true)) StartSequence(ServingDessert());
}

void PrizeFoilPhase::BreakOpen() {
  openCompleteSound->Play();
  Sound::Instance().StopAndClearHoldSource();
  tapParticle->Play();
  holdParticle->Stop();
}

Sequence PrizeFoilPhase::ServingDessert() {
  VibrationInitiator::Instance().StopVibration();
  tween::Move(dessert, dessertFinalPosition, dessertSetupDuration);
  tween::Scale(dessert, dessertFinalScale, dessertSetupDuration);
  // The three tweens start together and last equally long, so awaiting this one covers the others.
  co_await tween::LocalRotate(dessert, dessertFinalAngles, dessertSetupDuration);
  OnComplete();
}

}  // namespace eggshelf
