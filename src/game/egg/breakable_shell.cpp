/*
 * Gathers the parts below its node and reacts to each kill, which reaches it through the static
 * `EggPart::OnKillPart` while it is enabled. A kill can leave neighbours loose, and dropping those
 * raises the same event again, so a collapse spreads by nested calls of the handler.
 */
#include "game/egg/breakable_shell.h"

#include "engine/scene/node.h"
#include "game/feedback/sound.h"

namespace eggshelf {

void BreakableShell::Created() {
  parent_ = node()->parent() ? node()->parent() : node();
  // Killed parts may move to another parent, so later work goes through this list and not through
  // the node's children.
  for (EggPart* part : node()->GetAllInChildren<EggPart>()) eggParts_.push_back(part);
}

void BreakableShell::Enabled() {
  EggPart::OnKillPart.Subscribe(this, &BreakableShell::OnKillEggPartHandler);
}

void BreakableShell::Disabled() { EggPart::OnKillPart.Unsubscribe(this); }

int BreakableShell::LiveCount() const {
  return std::ranges::count_if(eggParts_,
                               [](const Ref<EggPart>& part) { return !part->IsKilled(); });
}

void BreakableShell::HideParts() {
  for (const Ref<EggPart>& part : eggParts_) part->node()->SetActive(false);
}

void BreakableShell::ShrinkParts(float seconds) {
  for (const Ref<EggPart>& part : eggParts_) part->ScaleDown(seconds, Ease::InCubic);
}

void BreakableShell::CalculateMeshColliders() {
  for (const Ref<EggPart>& part : eggParts_) part->CallculateMeshCollider(parent_);
}

void BreakableShell::FindConnectedParts(bool clear) {
  for (const Ref<EggPart>& part : eggParts_) part->FindConnectedParts(clear);
}

void BreakableShell::OnKillEggPartHandler() {
  Sound::Instance().CrashPhaseHitSound(hitSoundType);
  // `Kill` marks a part before it raises the event, so nested calls pass over it and the recursion
  // ends.
  for (const Ref<EggPart>& part : eggParts_) {
    if (IsLoose(*part)) part->Kill(true);
  }
  if (TakeAllKilled()) OnAllPartKilled();
}

// With `destroyableCount` at 2, a part with one live neighbour falls and a part with two stays.
bool BreakableShell::IsLoose(const EggPart& part) const {
  return !part.IsKilled() && part.LiveNeighbourCount() < destroyableCount;
}

bool BreakableShell::TakeAllKilled() {
  // The count is tested first, so the flag is not used up while parts live. In a collapse the
  // innermost call gets true and the outer ones false.
  return LiveCount() == 0 && !std::exchange(allKillInvoked_, true);
}

}  // namespace eggshelf
