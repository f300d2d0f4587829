#pragma once

#include "game/save/singleton.h"

namespace eggshelf {

/// The entry points of the game's loop: start, a level, its finish, and start again.
class Runtime : public Singleton<Runtime> {
 public:
  static void StartGame();
  static void LaunchLevel();
  static void FinishGame();

  /// True until the first phase of this run's first level has been started.
  static bool isFirstLaunch();

 private:
  void Setup() override;
};

}  // namespace eggshelf
