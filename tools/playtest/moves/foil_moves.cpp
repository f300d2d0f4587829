/*
 * Gives the playbook a move for each kind of foil phase: a swipe, work with a hammer, taps,
 * strokes of a knife or a long hold. Moves that depend on the egg's arrival or on the foil wait
 * for it first, and give up if the phase ends meanwhile. The templates let phases with the same
 * members share one move, and the shell work itself is left to WorkShell.
 */
#include "engine/render/mesh_renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/phases/foil/christmass_foil_phase.h"
#include "game/phases/foil/dragon_foil_phase.h"
#include "game/phases/foil/fresca_foil_phase.h"
#include "game/phases/foil/hold_foil_phase.h"
#include "game/phases/foil/loza_foil_phase.h"
#include "game/phases/foil/physalis_foil_phase.h"
#include "game/phases/foil/prize_foil_phase.h"
#include "game/phases/foil/robo_foil_phase.h"
#include "game/phases/foil/standart_foil_phase.h"
#include "game/phases/foil/voxels_foil_phase.h"
#include "game/tools/finger_tool.h"
#include "game/tools/scraping/cleaner.h"
#include "playtest/moves/shell_moves.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

Sequence PeelFoil(Robot& robot, Ref<StandartFoilPhase> phase) {
  constexpr Vec2 kHalfSwipe{0, 300};
  // The test for a lost phase comes first: it ends the wait and keeps the lambda from reading
  // through a null phase.
  co_await Until([&] { return !phase || phase->arrival.eggParts[0]->IsActiveSelf(); });
  if (!phase) co_return;
  const Vec2 egg = Robot::ScreenPoint(phase->eggSpot->position());
  // The swipe runs 600 units through the egg, from 300 on one side to 300 on the other.
  co_await robot.Drag(egg + kHalfSwipe, egg - kHalfSwipe, robot.random.Range(0.35f, 0.7f));
}

template <class Variant>
Sequence SmashShell(Robot& robot, Ref<Variant> phase) {
  co_await Until([&] { return !phase || phase->foil->IsActiveAndEnabled(); });
  if (phase) co_await WorkShell(robot, phase->grip.hammer, phase->foil);
}

template <class Variant>
Sequence TapBall(Robot& robot, Ref<Variant> phase) {
  constexpr float kScatter = 380;
  const Vec2 ball = Robot::ScreenPoint(phase->eggSpot->position());
  // Taps land up to 380 units from the middle of the ball, so some may miss it.
  co_await robot.Tap(ball + kScatter * robot.random.InsideUnitCircle());
}

/// Takes the knife up to above some scale, and strokes down.
Sequence ScrapeScales(Robot& robot, Ref<DragonFoilPhase> phase) {
  constexpr Vec2 kStroke{0, 1200}, kLowPoint{540, 380};
  const auto& scales = phase->cleaner->liveScales();
  if (scales.empty() || !scales[0]->IsActiveAndEnabled()) co_return co_await NextFrame();
  const Node* scale = scales[robot.random.Range(0, static_cast<int>(scales.size()))]->node();
  // How far the knife has to travel sideways to be in line with the scale.
  const Vec2 aside{Robot::ScreenPoint(scale->position()).x -
                       Robot::ScreenPoint(phase->cleaner->Knife()->position()).x,
                   0};
  // The finger copies the knife's way instead of touching the scale. With the scale at x 700 and
  // the knife at 500, aside is 200, so the finger goes from 440 to 640, centred on 540. It rises
  // from y 380 to 1580 and strokes back to 380.
  const Vec2 start = kLowPoint - aside / 2.f;
  co_await robot.Press(start);
  co_await robot.Slide(start + aside + kStroke, 0.4f);
  co_await robot.Slide(start + aside, 0.7f);
  co_await robot.Release();
}

/// Now and then it lets go too soon.
template <class Variant>
Sequence HoldWrapper(Robot& robot, Ref<Variant> phase) {
  // The hold starts only once the egg part is shown, so its 1 to 4 seconds are not spent on the
  // arrival.
  co_await Until([&] { return !phase || phase->arrival.eggParts[0]->IsActiveSelf(); });
  if (!phase) co_return;
  co_await robot.Hold(Robot::ScreenPoint(phase->eggSpot->position()), robot.random.Range(1.f, 4.f));
}

}  // namespace

void AddFoilMoves(Playbook& playbook) {
  playbook.OnPhase(PeelFoil);
  playbook.OnPhase(SmashShell<ChristmassFoilPhase>);
  playbook.OnPhase(SmashShell<FrescaFoilPhase>);
  playbook.OnPhase(SmashShell<LozaFoilPhase>);
  playbook.OnPhase(SmashShell<LozaNestFoilPhase>);
  playbook.OnPhase(SmashShell<VoxelsFoilPhase>);
  playbook.OnPhase(TapBall<RoboFoilPhase>);
  playbook.OnPhase(TapBall<RoboAnimationFoilPhase>);
  playbook.OnPhase(ScrapeScales);
  playbook.OnPhase(HoldWrapper<PacketFoilPhase>);
  playbook.OnPhase(HoldWrapper<PokeballFoilPhase>);
  playbook.OnPhase(HoldWrapper<RobloxFoilPhase>);
  playbook.OnPhase(HoldWrapper<PhysalisFoilPhase>);
  playbook.OnPhase(HoldWrapper<PrizeFoilPhase>);
}

}  // namespace eggshelf
