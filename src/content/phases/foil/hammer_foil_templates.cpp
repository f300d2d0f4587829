// The five shells that are smashed.
#include "content/catalogue/catalogue.h"
#include "content/effects/effects.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/fillings.h"
#include "content/phases/foil/foil_stage.h"
#include "content/stage/stage.h"
#include "content/tools/hammer_template.h"
#include "engine/render/camera.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/feedback/sound.h"
#include "game/phases/foil/christmass_foil_phase.h"
#include "game/phases/foil/fresca_foil_phase.h"
#include "game/phases/foil/loza_foil_phase.h"
#include "game/phases/foil/voxels_foil_phase.h"
#include "game/tools/hammer.h"

namespace eggshelf {
namespace {

// What sets one shell apart from the others. The two names are looked up in the shell and hammer
// bundles. What a builder leaves out keeps its default, as the twigs do with a filling of full
// size.
struct Shell {
  std::string model;
  std::string hammer;
  EggPartSound sound = EggPartSound::None;
  Template hitFx;
  /// How much smaller the filling is while it is inside.
  float fillingScale = 1;
  // Counts the struck cell, so the hammer gets one less for the connected ones: 3 gives 2, and the
  // voxels' 9 gives 8.
  int cellsABlow = 3;
};

Palette Colors() { return ChosenSetLook().palette; }

/// Builds what the five share, and gives the filling.
Node* Furnish(HammerFoilPhase& phase, const Shell& shell) {
  const SetLook& set = ChosenSetLook();
  Node* root = phase.node();
  phase.phaseView = AddView(root, stage::kEggView);
  // A builder that wants its own kind of spot sets it before it calls this, as the voxels do;
  // otherwise a plain one is added.
  if (!phase.eggSpot) phase.eggSpot = AddEggSpot(root);
  Node* stand = phase.eggSpot->node();

  Node* filling = AddStillFilling(stand, set);
  filling->SetLocalScale(shell.fillingScale);
  // The last argument is three blows' worth of cells: 9 by default, and 27 for the voxels.
  phase.foil = AddCrumblingEgg(stand->AddChild("Shell"), shell.sound, 3 * shell.cellsABlow);
  AddCoatedShell(*phase.foil, "props/shells#" + shell.model, set);
  phase.arrival.eggSpot = stand;
  // Just the filling and the shell are named, not whatever else is on the stand. A builder may
  // change the arrival afterwards, since nothing below uses it.
  phase.arrival.eggParts = {filling, phase.foil->node()};

  const ToolRig rig(root);
  Hammer* hammer = AddHammer(rig, shell.hitFx, "props/shell_hammers#" + shell.hammer);
  hammer->destroyConnectedCount = shell.cellsABlow - 1;
  // Has a single entry, for the chosen set, with the effect that the hammer already has.
  hammer->hitFxes = {{set.type, hammer->hitFx}};
  phase.rail = rig.rail;
  phase.grip.hammer = hammer;

  ParticleSystem* cheer = AddEffect(root, effects::Sparkles(set.palette.accent), stage::kEggCenter);
  phase.foil->OnAllPartKilled.Subscribe(cheer, [cheer] {
    cheer->Play();
    Sound::Instance().FoilPhaseComplete();
  });
  return filling;
}

/// Adds the renderers of the shell's cells to one list, and of what rides on them to the other.
void ListRenderers(const HammerFoilPhase& phase, std::vector<Ref<Renderer>>& cells,
                   std::vector<Ref<Renderer>>& riders) {
  // A cell has an EggPart on the renderer's own node; whatever lacks one counts as a rider.
  // Furnish has to run first, since it makes the shell that is searched. Both lists are added to,
  // not cleared.
  for (Renderer* renderer : phase.foil->node()->GetAllInChildren<Renderer>())
    (renderer->node()->Get<EggPart>() ? cells : riders).push_back(renderer);
}

void BuildChristmass(Node* root) {
  auto* phase = root->Add<ChristmassFoilPhase>();
  phase->snowmanTransform =
      Furnish(*phase, {.model = "bauble",
                       .hammer = "candy_mallet",
                       .sound = EggPartSound::Christmas,
                       .hitFx = effects::Together({effects::Crumbs(Colors().main),
                                                   effects::Scaled(effects::SnowBurst(), 0.6f)}),
                       .fillingScale = 0.6f});
  std::vector<Ref<Renderer>> cells;
  // The riders go straight into the phase's list and the cells by way of a local one, so the
  // riders come first in the end.
  ListRenderers(*phase, cells, phase->renderers);
  std::ranges::copy(cells, std::back_inserter(phase->renderers));
  AddRunningEffect(root, effects::Snow(), stage::kEggCenter);
}

void BuildFresca(Node* root) {
  auto* phase = root->Add<FrescaFoilPhase>();
  phase->chocolateCrystal =
      Furnish(*phase, {.model = "urn",
                       .hammer = "mason_hammer",
                       .sound = EggPartSound::Fresca,
                       .hitFx = effects::Together(
                           {effects::Crumbs(Colors().main), effects::Sparks(Colors().accent)}),
                       .fillingScale = 0.64f});
  // Full size, against the 0.64 that the filling has within the urn.
  phase->chocolateCrystalEndScale = 1;
  ListRenderers(*phase, phase->frescaParts, phase->frescaPartsInv);
}

void BuildLoza(Node* root) {
  auto* phase = root->Add<LozaFoilPhase>();
  // It lingers into the next step, just inside that step's egg.
  Furnish(*phase, {.model = "vines",
                   .hammer = "hatchet",
                   .sound = EggPartSound::LozaNest,
                   .hitFx = effects::Leaves(Colors().second),
                   .fillingScale = 0.985f});
  ListRenderers(*phase, phase->lozas, phase->lozaGrass);
}

void BuildLozaNest(Node* root) {
  auto* phase = root->Add<LozaNestFoilPhase>();
  Furnish(*phase, {.model = "twigs",
                   .hammer = "hatchet",
                   .sound = EggPartSound::LozaNest,
                   .hitFx = effects::Crumbs(Colors().main)});
  ListRenderers(*phase, phase->lozas, phase->lozaGrass);
}

void BuildVoxels(Node* root) {
  auto* phase = root->Add<VoxelsFoilPhase>();
  // Has to be set before Furnish, which would otherwise add a plain spot.
  phase->eggSpot = root->AddChild("EggSpot", stage::kEggCenter)->Add<VoxelEggSpot>();
  // Even on both sides: 110 in the middle and 150 at either end.
  phase->eggSpot->rotationCurve = {{-1, 150}, {0, 110}, {1, 150}};
  phase->eggChocolate = Furnish(*phase, {.model = "pixels",
                                         .hammer = "pixel_hammer",
                                         .sound = EggPartSound::Voxel,
                                         .hitFx = effects::Sparks(Colors().accent),
                                         .fillingScale = 0.72f,
                                         .cellsABlow = 9});
  // Takes out the filling and the shell that Furnish listed, but leaves the egg spot set.
  phase->arrival.eggParts.clear();
  // The same time and ease as in SettlingArrival, which would list the spot's children as parts
  // again.
  phase->arrival.seconds = 0.9f;
  phase->arrival.ease = Ease::OutSine;
  phase->arrival.settleSeconds = 0.25f;
}

// The five need the same bundles, the fillings' among them, and FoilVariant adds its own two.
AssetRef<Template> ShellVariant(Template variant) {
  return FoilVariant(std::move(variant), {"props/shells", "props/shell_hammers", kFillings});
}

}  // namespace

AssetRef<Template> ChristmassFoilTemplate() {
  return ShellVariant({"ChristmassFoilPhase", BuildChristmass});
}
AssetRef<Template> FrescaFoilTemplate() { return ShellVariant({"FrescaFoilPhase", BuildFresca}); }
AssetRef<Template> LozaFoilTemplate() { return ShellVariant({"LozaFoilPhase", BuildLoza}); }
AssetRef<Template> LozaNestFoilTemplate() {
  return ShellVariant({"LozaNestFoilPhase", BuildLozaNest});
}
AssetRef<Template> VoxelsFoilTemplate() { return ShellVariant({"VoxelsFoilPhase", BuildVoxels}); }

}  // namespace eggshelf
