/*
 * Wraps the variant in chunk tracking: the start is reported after the variant plays, the
 * completion before it ends.
 */
#include "game/phases/crash/crash_phase.h"

#include "engine/core/log.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void CrashPhase::Play() {
  constexpr int kChunkNumber = 2;
  VariantHost::Play();
  QuorKit::trackChunkStarted("Chocolate", kChunkNumber);
  Log("chocolate chunk start");
}

void CrashPhase::End() {
  QuorKit::trackChunkCompleted();
  Log("close chunk");
  VariantHost::End();
}

}  // namespace eggshelf
