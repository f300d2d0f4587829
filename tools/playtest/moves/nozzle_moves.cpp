// The variants with a hose or a vacuum.
#include "game/egg/chocolate_egg.h"
#include "game/phases/crash/beach_crash_phase.h"
#include "game/phases/crash/hoover_crash_phase.h"
#include "game/phases/crash/roblox_crash_phase.h"
#include "game/phases/foil/skull_foil_phase.h"
#include "game/phases/nozzle_control.h"
#include "game/tools/nozzle_tool.h"
#include "playtest/moves/shell_moves.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

// No coroutine itself: it hands the tool and the egg to WorkShell and returns that sequence.
template <class Phase>
Sequence SweepEgg(Robot& robot, Ref<Phase> phase) {
  return WorkShell(robot, phase->control->hammer.get(), phase->chocolateEgg.get());
}

/// Scrubs up and down while the skull turns, or now and then taps it.
Sequence WashSkull(Robot& robot, Ref<SkullFoilPhase> phase) {
  constexpr Vec2 kReach{170, 470};
  constexpr float kTapShare = 0.25f;
  constexpr int kStrokes = 6;
  // Nothing to wash yet or any more, so it waits briefly instead of pressing.
  if (phase->isCompelted() || !phase->rail.hammerContainer->IsActiveSelf())
    co_return co_await Seconds(0.1f);
  const Vec2 skull = Robot::ScreenPoint(phase->skull->position());
  if (robot.random.Value() < kTapShare)
    co_return co_await robot.Tap(skull + robot.random.InsideUnitCircle() * kReach);
  co_await robot.Press(skull);
  // Even strokes end at +470 and odd ones at -470, each up to 170 to either side. Six strokes take
  // 2.1 to 3.6 seconds, and the phase is tested before each, as it may be completed by the one
  // before.
  for (int i = 0; i < kStrokes && phase && !phase->isCompelted(); ++i) {
    const Vec2 end{robot.random.Range(-1.f, 1.f), i % 2 == 0 ? 1 : -1};
    co_await robot.Slide(skull + end * kReach, robot.random.Range(0.35f, 0.6f));
  }
  // Also reached when the phase has gone, so that the finger is not left down.
  co_await robot.Release();
}

}  // namespace

void AddNozzleMoves(Playbook& playbook) {
  playbook.OnPhase(SweepEgg<BeachCrashPhase>);
  playbook.OnPhase(SweepEgg<HooverCrashPhase>);
  playbook.OnPhase(SweepEgg<RobloxCrashPhase>);
  playbook.OnPhase(WashSkull);
}

}  // namespace eggshelf
