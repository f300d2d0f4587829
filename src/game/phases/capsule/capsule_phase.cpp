/*
 * Adds reporting to the variant that VariantHost plays. The chunk is reported as started in Play
 * and as completed when the variant says that the capsule is open, while a declined epic toy is
 * passed on to listeners of the static event.
 */
#include "game/phases/capsule/capsule_phase.h"

#include "engine/core/log.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr int kChunkNumber = 3;

}  // namespace

void CapsulePhase::Initialize(const LevelPhase& levelPhase) {
  VariantHost::Initialize(levelPhase);
  // Inside the lambda OnEpicDiscard is this class's static event, not the variant's, so nothing
  // needs capturing.
  activePhase()->OnEpicDiscard.Subscribe(this, [] { OnEpicDiscard(); });
  activePhase()->OnCapsuleOpened.Subscribe(this, [] {
    QuorKit::trackChunkCompleted();
    Log("chunk close");
  });
}

void CapsulePhase::Play() {
  VariantHost::Play();
  QuorKit::trackChunkStarted("Capsule", kChunkNumber);
  Log("capsule chunk start");
}

void CapsulePhase::OnCompleteActivePhase() {
  // Both subscriptions end before the base completes the phase, so nothing the variant raises
  // after that is reported or passed on.
  activePhase()->OnEpicDiscard.Unsubscribe(this);
  activePhase()->OnCapsuleOpened.Unsubscribe(this);
  VariantHost::OnCompleteActivePhase();
}

}  // namespace eggshelf
