/*
 * Finds levels by their distance from the player's, wrapping round the authored list.
 */
#include "game/flow/levels_system.h"

#include "game/flow/database.h"
#include "game/save/player_data.h"

namespace eggshelf {

const LevelsSystem::LevelList& LevelsSystem::Levels() const {
  return Database::Instance().databaseCollection.levelDatabase.Datas;
}

LevelsSystem::LevelList LevelsSystem::FutureLevels(int countOfFutureLevel, bool withCurrent) const {
  LevelList future;
  for (int i = 0; i < countOfFutureLevel; ++i)
    future.push_back(LevelAhead(withCurrent ? i : i + 1));
  return future;
}

std::shared_ptr<const LevelData> LevelsSystem::LevelAhead(int levels) const {
  const int count = static_cast<int>(Levels().size());
  if (count == 0) throw Error("there are no levels");
  const int index = PlayerData::Instance().level - 1 + levels;
  // Levels count from 1: with 5 authored, level 7 has index 6 and gets entry 1, the second. Adding
  // count keeps a negative remainder in range.
  return Levels()[(index % count + count) % count];
}

}  // namespace eggshelf
