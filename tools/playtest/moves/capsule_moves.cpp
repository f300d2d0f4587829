#include "game/phases/capsule/rocket_capsule_phase.h"
#include "game/phases/capsule/standart_capsule_phase.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

/// Holds, or now and then taps, until the capsule goes on by itself.
template <class Phase>
Sequence OpenCapsule(Robot& robot, Ref<Phase> phase) {
  const Vec2 middle = kScreenSize / 2.f;
  co_await Seconds(0.4f);
  if (!phase || phase->IsOpenDetected()) co_return;
  if (robot.random.Value() < 0.3f) co_await robot.Tap(middle);
  co_await robot.Hold(middle, 1.8f);
}

}  // namespace

void AddCapsuleMoves(Playbook& book) {
  book.OnPhase(OpenCapsule<StandartCapsulePhase>);
  book.OnPhase(OpenCapsule<RocketCapsulePhase>);
}

}  // namespace eggshelf
