/*
 * Adds a lower limit to the shared collapse rule, and refreshes which parts can be reached on
 * every update while `updateColliders` is set.
 */
#include "game/egg/chocolate_egg.h"

namespace eggshelf {

void ChocolateEgg::OnKillEggPartHandler() {
  BreakableShell::OnKillEggPartHandler();
  // With a minimum of 10, eleven live parts stay and ten all fall.
  if (!checkForMinimum || LiveCount() > minimumCount) return;
  for (const Ref<EggPart>& part : eggParts()) part->Kill(true);
}

void ChocolateEgg::Update() {
  if (updateColliders) CalculateMeshColliders();
}

}  // namespace eggshelf
