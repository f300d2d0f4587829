/*
 * Gives the playbook a move for each kind of crash phase. Most of them just tap a random part of
 * the shell, while the flies, the cat hand and the hammer have moves of their own. The shell moves
 * pick the parts, so this code chooses only the shell, the tool and the gesture.
 */
#include "game/egg/chocolate_egg.h"
#include "game/phases/crash/cat_hand_crash_phase.h"
#include "game/phases/crash/frogs_crash_phase.h"
#include "game/phases/crash/lightning_crash_phase.h"
#include "game/phases/crash/patient_crash_phase.h"
#include "game/phases/crash/shooter_variants.h"
#include "game/phases/crash/standart_crash_phase.h"
#include "game/phases/crash/voxel_guns_crash_phase.h"
#include "game/tools/finger_tool.h"
#include "game/tools/frogs/fly.h"
#include "playtest/moves/shell_moves.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

// Registers one handler for each listed phase type; a type listed here must offer shell().
template <class... Variants>
void TapParts(Playbook& book) {
  (book.OnPhase<Variants>(
       [](Robot& robot, Ref<Variants> phase) { return TapShell(robot, phase->shell()); }),
   ...);
}

Sequence CatchFly(Robot& robot, Ref<FrogsNestCrashPhase> phase) {
  std::vector<Ref<Fly>> flies = phase->flies();
  robot.random.Shuffle(flies);
  // The list is shuffled first, so the first fly not yet killed is a random living one.
  const auto fly = std::ranges::find(flies, false, [](const Fly* f) { return f->IsKilled(); });
  if (fly == flies.end()) co_return co_await NextFrame();
  co_await robot.Tap(Robot::ScreenPoint((*fly)->Body()->position()));
}

/// Taps, or lets the beam wander from part to part.
Sequence TeaseCat(Robot& robot, Ref<CatHandCrashPhase> phase) {
  constexpr int kPartsInADrag = 4;
  const Ref<BreakableShell> egg = phase->egg.chocolateEgg();
  if (robot.random.Value() < 0.5f) co_return co_await TapShell(robot, egg);
  co_await robot.Press(Robot::ScreenPoint(PickPart(robot, *egg)));
  // The egg is tested again before each part, because the slide and the pause let the game go on
  // in between.
  for (int i = 0; i < kPartsInADrag && egg; ++i) {
    co_await robot.Slide(Robot::ScreenPoint(PickPart(robot, *egg)), 0.25f);
    co_await Seconds(0.15f);
  }
  co_await robot.Release();
}

}  // namespace

void AddCrashMoves(Playbook& book) {
  TapParts<PistolsCrashPhase, RoboPistolsCrashPhase, StaffCrashPhase, SnowmanCrashPhase,
           CrossbowsCrashPhase, TNTCrashPhase, SkullWebCrashPhase, VoxelGunsCrashPhase,
           LightningCrashPhase, FrogsCrashPhase>(book);
  book.OnPhase(CatchFly);
  book.OnPhase(TeaseCat);
  book.OnPhase<StandartCrashPhase>([](Robot& robot, Ref<StandartCrashPhase> phase) {
    return WorkShell(robot, phase->grip.hammer, phase->egg.chocolateEgg());
  });
}

}  // namespace eggshelf
