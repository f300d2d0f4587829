/*
 * Turns touches into strikes on egg parts. A press strikes at once and a drag strikes whenever the
 * reload allows, while the variant supplies the egg, the props and the effect of a strike. When
 * the shell loses its last part, the variant's Hiding plays the finale, often by way of
 * HandingOver, which clears up after the next step has been told.
 */
#include "game/phases/crash/tap_crash_phase.h"

#include "game/egg/breakable_shell.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"
#include "game/feedback/sound_data.h"
#include "game/phases/crash/crash_opening.h"

namespace eggshelf {

void TapCrashPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  // Made before InitializeHandlers, which subscribes to it. It may be null, and then no event
  // leads to Hiding.
  shell_ = PrepareEgg();
  hint.Setup<TapTutorialScreen>(this, hintFlag_, [this] { return isCompelted_; });
  InitializeHandlers();
}

void TapCrashPhase::Play() {
  BringIn();
  PlayStartSound();
  OpenCrashView(this, phaseView, hint).OnComplete(this, [this] { OnCameraArrived(); });
  StartSequence(DelayedInitialize());
}

void TapCrashPhase::PlayStartSound() {
  if (phaseStartSound) phaseStartSound->Play();
}

// The node stays on, because HandingOver still has 1.5 seconds of clearing up to do after
// OnComplete and switches it off itself.
void TapCrashPhase::End() {
  isCompelted_ = true;
  hint.HideTutorial(true);
  ResetHandlers();
}

void TapCrashPhase::InitializeHandlers() {
  InputHandler::OnTouchDown.Subscribe(this, &TapCrashPhase::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &TapCrashPhase::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &TapCrashPhase::OnTouchUpHandler);
  if (shell_) shell_->OnAllPartKilled.Subscribe(this, &TapCrashPhase::OnAllEggKilledHandler);
}

void TapCrashPhase::ResetHandlers() {
  InputHandler::Unsubscribe(this);
  if (shell_) shell_->OnAllPartKilled.Unsubscribe(this);
}

Sequence TapCrashPhase::DelayedInitialize() {
  co_await Seconds(startDelay_);
  isInitialized_ = true;
}

void TapCrashPhase::Update() {
  // With HeldBack::Nothing the timers run from the first frame; otherwise they stand still until
  // startDelay_ is over.
  if (!isInitialized_ && heldBack_ != HeldBack::Nothing) return;
  reload.Tick();
  // A turn that began now would carry the capsule away from its last pose.
  if (firstSide.intersectSphere && !isCompelted_) firstSide.Tick(*eggSpot);
}

void TapCrashPhase::OnTouchDownHandler(const TouchEvent& touch) {
  if (!TakesTouches()) return;
  hint.HideTutorial();
  CheckForHit(touch.position);
}

void TapCrashPhase::OnTouchDragHandler(const TouchEvent& touch) {
  if (!TakesTouches()) return;
  hint.HideTutorial();
  // With hitReload at 1 and frames of 0.25 seconds, four ticks go by before a drag can strike
  // again.
  if (reload.IsReady()) CheckForHit(touch.position);
}

void TapCrashPhase::OnTouchUpHandler(const TouchEvent&) {
  if (!TakesTouches()) return;
  // Without this, a press that misses and then slides onto the egg could still have to wait for
  // the reload of an earlier strike.
  reload.Clear();
  hint.ShowDelayTutorial();
}

void TapCrashPhase::CheckForHit(Vec2 screenPos) {
  const std::optional<PartHit> hit = TargetUnder(screenPos);
  // A miss doesn't start the reload, so a drag from outside strikes the first part it reaches.
  if (!hit) return;
  Strike(*hit);
  reload.Start();
  ++blasterShootId_;
}

void TapCrashPhase::OnAllEggKilledHandler() {
  // Set before Hiding starts, so that firstSide no longer turns the stand during the finale.
  isCompelted_ = true;
  StartSequence(Hiding());
}

// Counted from the call, the capsule goes at 0.5 seconds, the shell's parts at 1 and the node at
// 2. The node must go last, since the props and parts are still being cleared after OnComplete.
Sequence TapCrashPhase::HandingOver(Action hideProps) {
  co_await Seconds(0.5f);
  finale.capsule->SetActive(false);
  OnComplete();
  if (hideProps) hideProps();
  co_await Seconds(0.5f);
  if (shell_) shell_->HideParts();
  co_await Seconds(1);
  node()->SetActive(false);
}

}  // namespace eggshelf
