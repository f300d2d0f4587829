#include "game/egg/chocolate_egg.h"
#include "game/phases/crash/lightning_crash_phase.h"
#include "game/phases/crash/patient_crash_phase.h"
#include "game/phases/crash/shooter_variants.h"
#include "game/phases/crash/standart_crash_phase.h"
#include "game/phases/crash/voxel_guns_crash_phase.h"
#include "game/tools/finger_tool.h"
#include "playtest/moves/shell_moves.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

template <class... Variants>
void TapParts(Playbook& book) {
  (book.OnPhase<Variants>(
       [](Robot& robot, Ref<Variants> phase) { return TapShell(robot, phase->shell()); }),
   ...);
}

}  // namespace

void AddCrashMoves(Playbook& book) {
  TapParts<PistolsCrashPhase, RoboPistolsCrashPhase, StaffCrashPhase, SnowmanCrashPhase,
           CrossbowsCrashPhase, TNTCrashPhase, SkullWebCrashPhase, VoxelGunsCrashPhase,
           LightningCrashPhase>(book);
  book.OnPhase<StandartCrashPhase>([](Robot& robot, Ref<StandartCrashPhase> phase) {
    return WorkShell(robot, phase->grip.hammer, phase->egg.chocolateEgg());
  });
}

}  // namespace eggshelf
