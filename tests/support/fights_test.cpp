/*
 * Prepares a collection and a team in the save, then reaches the team screen and the fight by
 * tapping buttons as a player would.
 */
#include "support/fights_test.h"

#include "engine/ui/button.h"
#include "game/screens/fights/team_combine_screen.h"
#include "game/screens/phases/choice_phase_screen.h"

namespace eggshelf {

void FightsTest::PrepareCollection(int ownedSets, int unlockedWalls) {
  Prepare(unlockedWalls);
  for (int position = 0; position < ownedSets; ++position) Own(position, ModelSet::kToysPerSet);
  Save().tutorials.Value.tapTeamShowed = true;
}

void FightsTest::SaveTeam(const std::vector<int>& toys) {
  // The toys are numbers within the first set; `at` throws if there are more than the team has
  // places.
  for (size_t i = 0; i < toys.size(); ++i) Save().team.Value.at(i) = {ToyName(0, toys[i]), 0};
}

void FightsTest::Tap(const Component* element) {
  // Waits until the element can be tapped, and names its path if that never happens.
  ASSERT_TRUE(RunUntil([&] { return Robot::CanTap(element->node()); })) << element->Path();
  Do(robot().TapElement(element->node()));
}

void FightsTest::OpenTeam() {
  Load();
  RunFor(0.6f);
  Tap(Screen<ChoicePhaseScreen>().teamButton);
  ASSERT_TRUE(TeamCombiner::IsOnScreen());
  RunFor(0.5f);
}

void FightsTest::StartFight() {
  Tap(Screen<TeamCombineScreen>().fightButton);
  ASSERT_TRUE(RunUntil([] { return Creator().isPlayerAttacking(); }));
}

}  // namespace eggshelf
