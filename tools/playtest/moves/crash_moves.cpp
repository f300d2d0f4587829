#include "game/egg/chocolate_egg.h"
#include "game/phases/crash/standart_crash_phase.h"
#include "game/tools/finger_tool.h"
#include "playtest/moves/shell_moves.h"
#include "playtest/playbook.h"

namespace eggshelf {

void AddCrashMoves(Playbook& book) {
  book.OnPhase<StandartCrashPhase>([](Robot& robot, Ref<StandartCrashPhase> phase) {
    return WorkShell(robot, phase->grip.hammer, phase->egg.chocolateEgg());
  });
}

}  // namespace eggshelf
