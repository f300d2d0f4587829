/*
 * Lets the finger work a hammer on the egg through the grip, and turns the stand from Update.
 * Initialize makes the egg and connects the handlers, Play brings in the hammer and the view, and
 * the egg's event for its last part leads into Hiding. That plays the finale and tells the next
 * step.
 */
#include "game/phases/crash/standart_crash_phase.h"

#include "engine/core/log.h"
#include "game/egg/chocolate_egg.h"
#include "game/feedback/sound_data.h"
#include "game/phases/crash/crash_opening.h"

namespace eggshelf {

void StandartCrashPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  // The egg must exist before InitializeHandlers, which subscribes to its event.
  egg.CreateChocolateEgg();
  hint.Setup<CrashTutorialScreen>(this, &saved::Tutorial::crashEggShowed,
                                  [this] { return isCompelted_; });
  InitializeHandlers();
}

void StandartCrashPhase::Play() {
  rail.HideHammer(true);
  rail.ShowHammer(false);
  phaseStartSound->Play();
  OpenCrashView(this, phaseView, hint);
  StartSequence(DelayedInitialize());
}

void StandartCrashPhase::End() {
  hint.HideTutorial(true);
  ResetHandlers();
  node()->SetActive(false);
}

void StandartCrashPhase::InitializeHandlers() {
  InputHandler::OnTouchDown.Subscribe(this, &StandartCrashPhase::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &StandartCrashPhase::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &StandartCrashPhase::OnTouchUpHandler);
  egg.chocolateEgg()->OnAllPartKilled.Subscribe(this, &StandartCrashPhase::OnAllEggKilledHandler);
}

// The egg's event isn't one of the input events, so it needs an unsubscribe of its own.
void StandartCrashPhase::ResetHandlers() {
  InputHandler::Unsubscribe(this);
  egg.chocolateEgg()->OnAllPartKilled.Unsubscribe(this);
}

Sequence StandartCrashPhase::DelayedInitialize() {
  co_await Seconds(0.4f);
  // Touches reach the grip from Initialize on, but the stand doesn't turn before this point, 0.4
  // seconds into Play.
  isInitialized_ = true;
  grip.TakeHeldFinger();
}

void StandartCrashPhase::Update() {
  // The stand also stops for the finale, when the capsule makes its own turn.
  if (isInitialized_ && !isCompelted_) grip.TurnStand(*eggSpot);
}

void StandartCrashPhase::OnTouchDownHandler(const TouchEvent&) { grip.Press(); }

void StandartCrashPhase::OnTouchDragHandler(const TouchEvent& touch) {
  hint.HideTutorial();
  grip.Drag(touch.delta);
}

void StandartCrashPhase::OnTouchUpHandler(const TouchEvent& touch) {
  if (!grip.wasDrag()) Log("({:.2f}, {:.2f})", touch.position.x, touch.position.y);
  // The grip is given the egg's position at this moment, as well as the place where the finger
  // left the screen.
  grip.Release(touch.position, egg.chocolateEgg()->node()->position());
  hint.ShowDelayTutorial();
}

void StandartCrashPhase::OnAllEggKilledHandler() {
  hint.HideTutorial();
  StartSequence(Hiding());
}

Sequence StandartCrashPhase::Hiding() {
  // Set before the effects start, so that Update leaves the stand alone from here on and the hint
  // learns that the egg is done.
  isCompelted_ = true;
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), 0.3f);
  rail.HideHammer(false, 2.f * kDown);
  co_await Seconds(1.5f);
  OnComplete();
  // The broken parts stay for the 1.5 seconds of the finale, and are hidden only after the next
  // step has been told.
  egg.chocolateEgg()->HideParts();
}

}  // namespace eggshelf
