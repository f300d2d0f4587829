#include "content/phases/crash/crash_stage.h"

#include "content/capsule/closed_capsule.h"
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "game/egg/egg_spot.h"

namespace eggshelf {

EggBySet AddEggBySet(EggSpot& eggSpot) {
  EggBySet egg;
  egg.chocolateEggPlace = eggSpot.node()->AddChild("EggPlace");
  egg.chocolateEggSets = ChocolateEggSets();
  return egg;
}

CrashFinale AddFinale(EggSpot& eggSpot) {
  Node* stand = eggSpot.node();
  Node* capsule = stand->AddChild("Capsule");
  AddClosedCapsule(capsule, ChosenSetLook());
  return {.capsule = capsule,
          .completeFxes = {AddEffect(stand->parent(), effects::Reveal(), stand->localPosition())}};
}

AssetRef<Template> CrashVariant(Template variant, std::vector<std::string> needs) {
  needs.insert(needs.end(), {"props/eggs", "props/capsules", "effects/atlas"});
  return {std::move(variant), std::move(needs)};
}

}  // namespace eggshelf
