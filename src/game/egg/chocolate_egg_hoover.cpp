/*
 * Hands loose parts to the hoover, replacing the base handlers along with their hit sound and
 * minimum rule.
 */
#include "game/egg/chocolate_egg_hoover.h"

#include "game/tools/hoover.h"

namespace eggshelf {

void ChocolateEggHoover::OnKillEggPartHandler() {
  for (const Ref<EggPart>& part : eggParts()) {
    if (!IsLoose(*part)) continue;
    // Without force the body gets no push. The kill still raises `OnKillPart`, so this handler
    // runs again before the part is handed over.
    part->Kill(false);
    hoover->TakeEggPart(part);
  }
  if (TakeAllKilled()) OnAllPartKilled();
}

}  // namespace eggshelf
