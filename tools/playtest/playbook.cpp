/*
 * Collects the robot's moves and picks the one that fits the moment. The constructor hands the
 * book to one function after another, and each may register its moves there. `MoveFor` then tries
 * overlays, errands, screens and phases in turn and stops at the first match.
 */
#include "playtest/playbook.h"

namespace eggshelf {

// One for each file of moves/.
void AddChoiceMoves(Playbook& book);
void AddFoilMoves(Playbook& book);
void AddCrashMoves(Playbook& book);
void AddNozzleMoves(Playbook& book);
void AddPropMoves(Playbook& book);
void AddCapsuleMoves(Playbook& book);
void AddLinkMoves(Playbook& book);
void AddStickerMoves(Playbook& book);
void AddLocationMoves(Playbook& book);
void AddFinishMoves(Playbook& book);
void AddFightMoves(Playbook& book);
void AddRewardMoves(Playbook& book);

Playbook::Playbook() {
  // In the order of a level.
  AddChoiceMoves(*this);
  AddFoilMoves(*this);
  AddCrashMoves(*this);
  AddNozzleMoves(*this);
  AddPropMoves(*this);
  AddCapsuleMoves(*this);
  AddLinkMoves(*this);
  AddStickerMoves(*this);
  AddLocationMoves(*this);
  AddFinishMoves(*this);
  AddFightMoves(*this);
  AddRewardMoves(*this);
}

const Playbook::Move* Playbook::MoveFor(const Situation& situation, const Robot& robot) const {
  // Searched in order of registration, so of two overlays shown at once the earlier one is played.
  for (const Overlay& overlay : overlays_) {
    if (overlay.isShown()) return &overlay.move;
  }
  for (const Errand& errand : errands_) {
    if (errand.isDue(robot)) return &errand.move;
  }
  if (const auto found = screens_.find(situation.screen); found != screens_.end()) {
    return &found->second;
  }
  // The key is the object's own class, so a move registered for its base class is not found.
  const auto found = situation.phase ? phases_.find(typeid(*situation.phase)) : phases_.end();
  return found == phases_.end() ? nullptr : &found->second;
}

}  // namespace eggshelf
