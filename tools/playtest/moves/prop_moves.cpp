// The props that are tapped: pumpkin, kettle, husk and cake.
#include "game/phases/crash/halloween_crush_phase.h"
#include "game/phases/crash/physalis_crash_phase.h"
#include "game/phases/crash/prize_crash_phase.h"
#include "game/phases/foil/halloween_foil_phase.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

// The pause after the tap spaces out repeated runs of this move.
template <class Variant>
Sequence TapStand(Robot& robot, Ref<Variant> phase) {
  co_await robot.Tap(Robot::ScreenPoint(phase->eggSpot->position()));
  co_await Seconds(0.15f);
}

/// Anywhere on what is left of the prop.
template <class Variant>
Sequence TapProp(Robot& robot, Ref<Variant> phase) {
  constexpr int kGlances = 200;
  constexpr float kReach = 600;
  co_await Seconds(0.15f);
  // Draws points within 600 units of the middle until one hits the prop. There is no wait between
  // draws, so they all fall in one frame, and the limit of 200 ends the move without a tap when
  // nothing is hit.
  for (int glance = 0; phase && glance < kGlances; ++glance) {
    const Vec2 point = kScreenSize / 2.f + kReach * robot.random.InsideUnitCircle();
    if (!phase->CheckHit(point)) continue;
    co_await robot.Tap(point);
    break;
  }
}

}  // namespace

void AddPropMoves(Playbook& book) {
  book.OnPhase(TapStand<HalloweenFoilPhase>);
  book.OnPhase(TapProp<HalloweenCrushPhase>);
  book.OnPhase(TapProp<PhysalisCrashPhase>);
  book.OnPhase(TapProp<PrizeCrashPhase>);
}

}  // namespace eggshelf
