/*
 * Makes a template whose root holds a `CapsulePhase`; the links are read from the `Catalogue`
 * service when the template is built, not when it is made.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "engine/scene/world.h"
#include "game/phases/capsule/capsule_phase.h"

namespace eggshelf {

Template CapsulePhaseTemplate() {
  return {"CapsulePhase", [](Node* root) {
            root->Add<CapsulePhase>()->phaseData = Service<Catalogue>().capsuleLinks;
          }};
}

}  // namespace eggshelf
