#include "engine/ui/button.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/ui_screens.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

ChoicePhaseScreen& ChoiceScreen() { return *UIScreens::Instance().GetElement<ChoicePhaseScreen>(); }

Sequence OpenTeam(Robot& robot) { return robot.TapElement(ChoiceScreen().teamButton->node()); }

}  // namespace

void AddFightMoves(Playbook& book) {
  book.OnOverlay([] { return ChoiceScreen().handTeamTutorial->IsActiveInHierarchy(); }, OpenTeam);
}

}  // namespace eggshelf
