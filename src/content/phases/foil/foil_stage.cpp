/*
 * Gathers what the foil variants' builders share: the settings of the arrival and the list of
 * bundles.
 */
#include "content/phases/foil/foil_stage.h"

#include "engine/scene/node.h"

namespace eggshelf {

EggArrival SettlingArrival(Node* eggSpot, float scale, float settleSeconds) {
  // The parts are copied from the children at this moment, so the spot must be furnished before
  // the call.
  return {.eggSpot = eggSpot,
          .eggParts = {eggSpot->children().begin(), eggSpot->children().end()},
          .targetEggScale = scale,
          .seconds = 0.9f,
          .ease = Ease::OutSine,
          .settleSeconds = settleSeconds};
}

AssetRef<Template> FoilVariant(Template variant, std::vector<std::string> needs) {
  needs.insert(needs.end(), {"props/eggs", "effects/atlas"});
  return {std::move(variant), std::move(needs)};
}

}  // namespace eggshelf
