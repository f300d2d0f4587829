/*
 * Builds the foil phase in which the egg is wrapped in separate sheets of foil, dealt out in two
 * groups.
 */
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/coats.h"
#include "content/phases/foil/foil_sheet.h"
#include "content/phases/foil/foil_stage.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "game/phases/foil/foil.h"
#include "game/phases/foil/standart_foil_phase.h"

namespace eggshelf {
namespace {

void Build(Node* root) {
  const SetLook& set = ChosenSetLook();
  auto* phase = root->Add<StandartFoilPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->eggSpot = root->AddChild("EggSpot", stage::kEggCenter);

  Node* egg = phase->eggSpot->AddChild("Egg");
  phase->egg = AddEggPlace(egg);
  for (int number = 0; number < kFoilSheets; ++number) {
    // Integer division sends the first half of the sheets to group 0 and the rest to group 1: with
    // 6 sheets, number 2 gives 4 / 6 = 0 and number 3 gives 6 / 6 = 1. The doubling has to come
    // first, as number / kFoilSheets alone would be 0 for every sheet.
    phase->foilPairs[2 * number / kFoilSheets].foilPair.push_back(
        AddFoilSheet(egg, number, Coat(set, "foil")));
  }
  phase->arrival.eggSpot = phase->eggSpot;
  phase->arrival.eggParts = {egg};
  phase->completeFxes = {AddEffect(root, effects::StarBurst(set.palette.accent), stage::kEggCenter),
                         AddEffect(root, effects::Sparkles(), stage::kEggCenter)};
}

}  // namespace

AssetRef<Template> StandartFoilTemplate() {
  return FoilVariant({"StandartFoilPhase", Build}, {"props/foil"});
}

}  // namespace eggshelf
