/*
 * Runs a washing phase that ends when enough of the objects' points are coloured. Initialize()
 * turns a percentage into a target count, Play() opens the view and brings in the tool a second
 * later, and LateUpdate() polls the objects against the target. Reaching it closes the control and
 * starts Hiding(), which plays the ending in timed beats and then completes the phase.
 */
#include "game/phases/foil/skull_foil_phase.h"

#include "engine/render/material_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/color_object.h"
#include "game/egg/egg_spot.h"
#include "game/feedback/sound_data.h"
#include "game/feedback/vibration_initiator.h"
#include "game/phases/foil/foil_opening.h"
#include "game/phases/nozzle_control.h"
#include "game/tools/hose_cleaner.h"

namespace eggshelf {
namespace {

VibrationInitiator& Vibration() { return VibrationInitiator::Instance(); }

}  // namespace

void SkullFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  egg.CreateChocolateEgg();
  int maxColorBools = 0;
  for (const Ref<ColorObject>& object : colorObjects) maxColorBools += object->BoolsCount();
  // The cast rounds down: 0.8 of 1001 points gives 800.
  colorsToComplete_ = static_cast<int>(completePercent * maxColorBools);
  InitializeHandlers();
}

void SkullFoilPhase::InitializeHandlers() {
  InputHandler::OnTouchUp.Subscribe(this, [] { Vibration().StopVibration(); });
  control->OnPress.Subscribe(
      this, [] { Vibration().UpdateVibrationByType(VibrationPalleteType::SkullWater); });
  control->OnTap.Subscribe(this, [] { Vibration().QuickVibrate(); });
  control->Initialize();
}

void SkullFoilPhase::Play() {
  control->Play();
  rail.HideHammer(true);
  rail.hammerContainer->SetActive(false);
  arrival.MoveStashedEgg();
  OpenFoilView(control, phaseView, control->hint);
  StartSequence(DelayedInitialize());
}

void SkullFoilPhase::End() {
  control->End();
  InputHandler::Unsubscribe(this);
  node()->SetActive(false);
}

Sequence SkullFoilPhase::DelayedInitialize() {
  co_await Seconds(1);
  rail.hammerContainer->SetActive(true);
  rail.ShowHammer(false);
  // The control opens only once the tool is shown again.
  control->Open();
}

void SkullFoilPhase::LateUpdate() {
  // The target is empty until Initialize() has run, so nothing is counted before that.
  if (isCompelted_ || !colorsToComplete_) return;
  int colored = 0;
  for (const Ref<ColorObject>& object : colorObjects) colored += object->ColoredBoolsCount();
  if (colored >= *colorsToComplete_) OnObjectColoredHandler();
}

void SkullFoilPhase::OnObjectColoredHandler() {
  // Set first, so that LateUpdate() cannot start the ending twice.
  isCompelted_ = true;
  Vibration().StopVibration();
  for (const Ref<ColorObject>& object : colorObjects) object->Complete();
  control->Close();
  hammer->LookAt = false;
  StartSequence(Hiding());
}

void SkullFoilPhase::OnCompleteFx() {
  Vibration().QuickVibrate();
  completeSound->Play();
  for (const Ref<ParticleSystem>& fx : completeFxes) fx->Play();
}

Sequence SkullFoilPhase::Hiding() {
  constexpr float kBeat = 0.3f;
  const Ref<Node> chocolate = egg.chocolateEgg()->node();
  chocolate->SetParent(skullRoot);
  OnCompleteFx();
  control->eggSpot->RotateTo(kZero, kBeat);
  rail.HideHammer(false, 2.f * kDown);
  co_await Seconds(kBeat);

  tween::MaterialColor(this, eyesSkinMR->materials().at(1), "_BaseColor", eyesEndColor, kBeat);
  co_await Seconds(kBeat);

  skull->Get<Animator>()->SetTrigger("open");
  co_await Seconds(1.3f);

  // Must come before the local tweens below, so that zero means the centre of the egg's own place
  // and not of `skullRoot`.
  chocolate->SetParent(egg.chocolateEggPlace);
  tween::Scale(egg.chocolateEggPlace, egg.eggSet().chocolateEndScale, kBeat);
  tween::LocalMove(chocolate, kZero, kBeat);
  tween::LocalRotate(chocolate, kNoRotation, kBeat);
  co_await Seconds(1);
  OnComplete();
}

}  // namespace eggshelf
