/*
 * Supplies the crash phase's template, which adds a CrashPhase to the root and gives it the
 * catalogue's crash links.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "engine/scene/world.h"
#include "game/phases/crash/crash_phase.h"

namespace eggshelf {

Template CrashPhaseTemplate() {
  return {"CrashPhase",
          [](Node* root) { root->Add<CrashPhase>()->phaseData = Service<Catalogue>().crashLinks; }};
}

}  // namespace eggshelf
