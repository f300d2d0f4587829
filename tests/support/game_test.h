#pragma once

#include "playtest/player.h"
#include "support/world_test.h"

namespace eggshelf {

/// The whole game, undrawn, with the robot at hand.
///
///   Launch({.favouriteSet = ModelSetType::Mages});
///   LinkPhase* phase = PlayUntilPhase<LinkPhase>();
///   Do(robot().Tap({540, 960}));
class GameTest : public WorldTest {
 protected:
  /// Starts the game on the test's own data folder, up to its loading bar; called again, it is the
  /// next launch on the same save. The save and the configuration can be edited until a frame runs.
  void Launch(const RobotPlan& plan = {});

  /// The robot plays until the condition holds, then lifts its finger. Raises an error, which
  /// fails the test, if the game logs one or the time runs out.
  void PlayUntil(const std::function<bool()>& condition, float limitSeconds = 300);
  void PlayUntilScreen(TypeScreen screen);
  /// Until the first phase of the level that many further on has begun.
  void PlayLevels(int count);
  /// `Phase` is a phase without variants, or a variant.
  template <class Phase>
  Phase* PlayUntilPhase() {
    const auto running = [] { return dynamic_cast<Phase*>(Situation::Now().phase.get()); };
    PlayUntil(running);
    return running();
  }

  Robot& robot() { return player_->robot(); }
  /// Runs the game until a gesture of the robot's is over.
  void Do(Sequence gesture);
  static bool CanTap(const Component* element) { return Robot::CanTap(element->node()); }

  /// Launches with the developer tools, as `--dev` does.
  bool isDevelopmentRun = false;

 private:
  Ref<Player> player_;
};

}  // namespace eggshelf
