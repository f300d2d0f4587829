#include "engine/scene/node.h"
#include "game/phases/link/link_phase.h"
#include "game/phases/link/part_linker.h"
#include "game/toy/link_model.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

/// Carries any part that lies ready to its ghost, so that parts also come before their carriers.
Sequence PlaceAPart(Robot& robot, Ref<LinkPhase> phase) {
  std::vector<LinkPair> loose;
  for (const LinkPair& pair : phase->linkModel->CorrectPairs()) {
    const LinkModelPart& part = *pair.linkPart;
    if (!part.IsInAim() && part.node()->layer == Layer::Choose) loose.push_back(pair);
  }
  if (loose.empty()) {
    co_await Seconds(0.2f);
    co_return;
  }
  const LinkPair pair = loose[robot.random.Range(0, static_cast<int>(loose.size()))];
  const Vec3 target = pair.correctProjection->node()->position() - phase->partLinker->gripOffset;
  co_await robot.Drag(Robot::ScreenPoint(pair.linkPart->node()->position()),
                      Robot::ScreenPoint(target), 0.55f);
}

}  // namespace

void AddLinkMoves(Playbook& book) { book.OnPhase(PlaceAPart); }

}  // namespace eggshelf
