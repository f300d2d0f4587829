/*
 * Runs the part that the hammer variants share: touches go to the grip, the stand turns, and the
 * shell's last killed part starts the variant's Hiding. Play puts the hammer out of the way and
 * brings it back after a second. Painting, the closing sequence and several touch steps are
 * virtual, so a variant can replace them without touching the order here. End cuts all
 * subscriptions before it disarms the hammer.
 */
#include "game/phases/foil/hammer_foil_phase.h"

#include "game/collection/model_set.h"
#include "game/egg/chocolate_egg.h"
#include "game/phases/foil/foil_opening.h"
#include "game/save/game_stash.h"
#include "game/tools/swing_tool.h"

namespace eggshelf {

void HammerFoilPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  hint.Setup<CrashTutorialScreen>(this, hintFlag_, [this] { return isCompelted_; });
  InitializeHandlers();
  InitializeFoilMaterial();
}

void HammerFoilPhase::Play() {
  rail.HideHammer(true);
  StartSequence(DelayedInitialize());
  // Only an egg that came from a choice is moved in from the stash; otherwise the stand stays as
  // it is.
  if (GameStash::Get().eggFromChoice) MoveStashedEgg();
  OpenFoilView(this, phaseView, hint, cameraEase_);
}

void HammerFoilPhase::End() {
  ResetHandlers();
  hint.HideTutorial(true);
  // On its way out the hammer passes over the next step's egg.
  grip.Drop();
  grip.hammer->hitMask = {};
}

void HammerFoilPhase::InitializeHandlers() {
  InputHandler::OnTouchDown.Subscribe(this, &HammerFoilPhase::OnTouchDownHandler);
  InputHandler::OnTouchDrag.Subscribe(this, &HammerFoilPhase::OnTouchDragHandler);
  InputHandler::OnTouchUp.Subscribe(this, &HammerFoilPhase::OnTouchUpHandler);
  foil->OnAllPartKilled.Subscribe(this, &HammerFoilPhase::OnAllEggKilledHandler);
}

void HammerFoilPhase::ResetHandlers() {
  InputHandler::Unsubscribe(this);
  // The shell's event is separate from InputHandler, so it needs its own unsubscribe.
  foil->OnAllPartKilled.Unsubscribe(this);
}

void HammerFoilPhase::InitializeHitFx() {
  // Without a chosen set the hammer keeps the effect it has. With one, the hammer must be a
  // SwingTool, as the reference cast throws std::bad_cast otherwise.
  if (const auto& set = GameStash::Get().set)
    dynamic_cast<SwingTool&>(*grip.hammer).InitializeFxByType(set->setType);
}

Sequence HammerFoilPhase::DelayedInitialize() {
  // The wait outlasts the camera's flight of 0.9 seconds, so the hammer appears and the stand may
  // turn once the view has settled.
  co_await Seconds(1);
  isInitialized_ = true;
  rail.ShowHammer(false);
  grip.TakeHeldFinger();
}

void HammerFoilPhase::Update() {
  if (isInitialized_ && !isCompelted_ && CanTurnStand()) grip.TurnStand(*eggSpot);
}

void HammerFoilPhase::OnTouchDownHandler(const TouchEvent&) {
  grip.Press();
  hint.HideTutorial();
}

void HammerFoilPhase::OnTouchDragHandler(const TouchEvent& touch) {
  hint.HideTutorial();
  grip.Drag(touch.delta);
}

void HammerFoilPhase::OnTouchUpHandler(const TouchEvent& touch) {
  grip.Release(touch.position, foil->node()->position());
  hint.ShowDelayTutorial();
}

void HammerFoilPhase::OnAllEggKilledHandler() {
  // Set before Hiding starts, because Update would otherwise go on turning a stand that the
  // closing sequences rotate back to zero.
  isCompelted_ = true;
  StartSequence(Hiding());
}

}  // namespace eggshelf
