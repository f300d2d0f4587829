#pragma once

#include <memory>
#include <vector>

#include "game/flow/level_phase.h"
#include "game/save/singleton.h"

namespace eggshelf {

/// Tells which level the player is at; the authored list repeats for ever.
class LevelsSystem : public Singleton<LevelsSystem> {
 public:
  using LevelList = std::vector<std::shared_ptr<const LevelData>>;

  const LevelList& Levels() const;
  std::shared_ptr<const LevelData> CurrentLevelData() const { return LevelAhead(0); }
  LevelList FutureLevels(int countOfFutureLevel, bool withCurrent) const;

 private:
  std::shared_ptr<const LevelData> LevelAhead(int levels) const;
};

}  // namespace eggshelf
