/*
 * Makes the foil phase and gives it the catalogue's foil links, looked up when the node is built.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "engine/scene/world.h"
#include "game/phases/foil/foil_phase.h"

namespace eggshelf {

Template FoilPhaseTemplate() {
  return {"FoilPhase",
          [](Node* root) { root->Add<FoilPhase>()->phaseData = Service<Catalogue>().foilLinks; }};
}

}  // namespace eggshelf
