/*
 * Builds the crash phase that is played with a hammer: the egg on its spot, the finale, and a tool
 * rig whose rail and hammer are handed to the phase.
 */
#include "content/egg/breakable_egg.h"
#include "content/feedback/sound_library.h"
#include "content/phases/crash/crash_stage.h"
#include "content/stage/stage.h"
#include "content/tools/hammer_template.h"
#include "engine/render/camera.h"
#include "game/egg/egg_spot.h"
#include "game/phases/crash/standart_crash_phase.h"
#include "game/tools/hammer.h"

namespace eggshelf {
namespace {

void Build(Node* root) {
  auto* phase = root->Add<StandartCrashPhase>();
  phase->phaseView = AddView(root, stage::kEggView);
  phase->phaseStartSound = SoundNamed("hammer_start");
  // The egg place and the finale are both built on this spot, so it has to exist before them.
  phase->eggSpot = AddEggSpot(root);
  phase->egg = AddEggPlace(phase->eggSpot->node());
  phase->finale = AddFinale(*phase->eggSpot);

  const ToolRig rig(root);
  phase->rail = rig.rail;
  phase->grip.hammer = AddHammer(rig, ChocolateHit());
}

}  // namespace

AssetRef<Template> StandartCrashTemplate() {
  return CrashVariant({"StandartCrashPhase", Build}, {kMallet});
}

}  // namespace eggshelf
