#include "game/phases/foil/standart_foil_phase.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

Sequence PeelFoil(Robot& robot, Ref<StandartFoilPhase> phase) {
  constexpr Vec2 kHalfSwipe{0, 300};
  co_await Until([&] { return !phase || phase->arrival.eggParts[0]->IsActiveSelf(); });
  if (!phase) co_return;
  const Vec2 egg = Robot::ScreenPoint(phase->eggSpot->position());
  co_await robot.Drag(egg + kHalfSwipe, egg - kHalfSwipe, robot.random.Range(0.35f, 0.7f));
}

}  // namespace

void AddFoilMoves(Playbook& playbook) { playbook.OnPhase(PeelFoil); }

}  // namespace eggshelf
