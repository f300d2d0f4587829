// The crash variants with a water gun or a vacuum.
#include "content/catalogue/catalogue.h"
#include "content/egg/breakable_egg.h"
#include "content/egg/set_eggs.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/nozzle_templates.h"
#include "engine/render/camera.h"
#include "game/egg/chocolate_egg_hoover.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/beach_crash_phase.h"
#include "game/phases/crash/hoover_crash_phase.h"
#include "game/phases/crash/roblox_crash_phase.h"
#include "game/phases/nozzle_control.h"
#include "game/tools/hoover.h"
#include "game/tools/hose.h"

namespace eggshelf {
namespace {

/// All but the tool. Gives the egg.
template <class Egg>
Egg* AddStage(NozzleCrashPhase& phase, const ToolRig& rig, NozzleTool* tool) {
  // The tool and its rig must be made beforehand, because the control and the rail are taken from
  // them. The egg is returned by its own type, so that callers can set what the phase's general
  // pointer does not offer.
  Node* root = phase.node();
  EggSpot* eggSpot = AddEggSpot(root);
  phase.phaseView = AddView(root, stage::kEggView);
  phase.finale = AddFinale(*eggSpot);
  phase.rail = rig.rail;
  phase.control = AddNozzleControl(root, tool, eggSpot);

  Egg* egg = eggSpot->node()->AddChild("ChocolateEgg")->Add<Egg>();
  egg->destroyableCount = 3;
  AddShellParts(*egg, "props/eggs#chocolate_bits",
                {.material = ChocolateMaterial(ChosenSetLook().chocolate)});
  phase.chocolateEgg = egg;
  return egg;
}

// The vacuum comes first: the control needs it as its tool, and the egg then gets it as its
// hoover.
void AddVacuumStage(NozzleCrashPhase& phase, const std::string& model) {
  const ToolRig rig(phase.node());
  Hoover* hoover = AddVacuum(rig, model);
  AddStage<ChocolateEggHoover>(phase, rig, hoover)->hoover = hoover;
}

void BuildBeach(Node* root) {
  auto* phase = root->Add<BeachCrashPhase>();
  const ToolRig rig(root);
  // The water gun goes in the field named hammer, which then serves as the tool for the stage.
  phase->hammer = AddWaterGun(rig);
  auto* egg = AddStage<ChocolateEgg>(*phase, rig, phase->hammer);
  egg->hitSoundType = EggPartSound::AltChocolate;
  egg->checkForMinimum = true;
}

void BuildHoover(Node* root) {
  auto* phase = root->Add<HooverCrashPhase>();
  AddVacuumStage(*phase, "vacuum");
  // Has to come after AddVacuumStage, which assigns the whole finale and would undo these changes.
  phase->finale.vibrates = phase->finale.playsSound = false;
  // The next step's capsule appears while this one is still seen, so it must not have turned.
  phase->finale.capsule->SetParent(root);
}

// Differs from the hoover variant in its model and starting sound, and leaves the finale as
// AddFinale made it, with the capsule still on the stand.
void BuildRoblox(Node* root) {
  auto* phase = root->Add<RobloxCrashPhase>();
  AddVacuumStage(*phase, "gobbler");
  phase->phaseStartSound = SoundNamed("vacuum_ambience");
}

}  // namespace

// The nozzle bundle is named on top of the common ones that CrashVariant adds.
AssetRef<Template> BeachCrashTemplate() {
  return CrashVariant({"BeachCrashPhase", BuildBeach}, {kNozzles});
}

AssetRef<Template> HooverCrashTemplate() {
  return CrashVariant({"HooverCrashPhase", BuildHoover}, {kNozzles});
}

AssetRef<Template> RobloxCrashTemplate() {
  return CrashVariant({"RobloxCrashPhase", BuildRoblox}, {kNozzles});
}

}  // namespace eggshelf
