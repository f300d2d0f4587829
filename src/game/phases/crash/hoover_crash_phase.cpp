/*
 * Keeps the last egg step alive after it has been ended, so that the capsule, tool and leftover
 * parts can go while the next step is already running.
 */
#include "game/phases/crash/hoover_crash_phase.h"

#include "game/egg/chocolate_egg.h"

namespace eggshelf {

void HooverCrashPhase::End() {
  // The node isn't switched off here; Lingering does that after 0.5 + 0.5 + 1 = 2 seconds.
  StopListening();
  StartSequence(Lingering());
}

Sequence HooverCrashPhase::Lingering() {
  finale.OnCompleteFx();
  finale.TurnCapsule(node(), 0.5f);
  co_await Seconds(0.5f);
  finale.capsule->SetActive(false);
  HideTool();
  co_await Seconds(0.5f);
  chocolateEgg->HideParts();
  co_await Seconds(1);
  node()->SetActive(false);
}

}  // namespace eggshelf
