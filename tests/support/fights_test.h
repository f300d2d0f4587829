#pragma once

#include "game/fights/fight_creator.h"
#include "game/fights/team_combiner.h"
#include "game/save/player_data.h"
#include "support/collection_test.h"

namespace eggshelf {

/// The whole game at the heap of eggs, for a player who has toys enough for a team.
class FightsTest : public CollectionTest {
 protected:
  /// The player owns the first sets whole. The save can be edited further until `OpenTeam`.
  void PrepareCollection(int ownedSets = 2, int unlockedWalls = 1);
  /// Saves these toys of the first set as the team; one may come more than once.
  static void SaveTeam(const std::vector<int>& toys = {0, 1, 2, 3, 4});
  void OpenTeam();
  void Tap(const Component* element);
  void TapAt(Vec3 point) { Do(robot().Tap(Robot::ScreenPoint(point))); }
  /// From team building on, until it is the player's turn.
  void StartFight();

  static std::string ToyName(int set, int toy) { return SetAt(set).modelInfos.at(toy)->Name(); }
  static PlayerData& Save() { return PlayerData::Instance(); }
  static FightCreator& Creator() { return FightCreator::Instance(); }
};

}  // namespace eggshelf
