/*
 * Runs the part that the nozzle variants share: Play brings in the tool and the view, and the
 * control opens a moment later. The egg's event then reaches the variant's OnAllEggKilledHandler,
 * which decides whether to tell the next step at once or to play Hiding first.
 */
#include "game/phases/crash/nozzle_crash_phase.h"

#include "game/egg/chocolate_egg_hoover.h"
#include "game/phases/crash/crash_opening.h"
#include "game/phases/nozzle_control.h"

namespace eggshelf {

void NozzleCrashPhase::Initialize(const LevelPhase&) {
  node()->SetActive(true);
  control->Initialize();
  AllKilled().Subscribe(this, &NozzleCrashPhase::OnAllEggKilledHandler);
}

void NozzleCrashPhase::Play() {
  control->Play();
  rail.HideHammer(true);
  rail.ShowHammer(false);
  OpenCrashView(control, phaseView, control->hint);
  StartSequence(DelayedInitialize());
}

void NozzleCrashPhase::End() {
  StopListening();
  node()->SetActive(false);
}

// Separate from End, so that a variant can stop the control and still keep its node on while it
// tidies up.
void NozzleCrashPhase::StopListening() {
  control->End();
  AllKilled().Unsubscribe(this);
}

// Subscribing and unsubscribing both choose the event here, so chocolateEgg must stay the same egg
// between Initialize and End.
Event<>& NozzleCrashPhase::AllKilled() const {
  auto* vacuumed = dynamic_cast<ChocolateEggHoover*>(chocolateEgg.get());
  return vacuumed ? vacuumed->OnAllPartKilled : chocolateEgg->OnAllPartKilled;
}

Sequence NozzleCrashPhase::DelayedInitialize() {
  co_await Seconds(0.4f);
  control->Open();
}

Sequence NozzleCrashPhase::Hiding(float turnSeconds) {
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), turnSeconds);
  HideTool();
  // The capsule has these 1.5 seconds on show, its turn included, before it is switched off.
  co_await Seconds(1.5f);
  finale.capsule->SetActive(false);
  OnComplete();
  chocolateEgg->HideParts();
}

}  // namespace eggshelf
