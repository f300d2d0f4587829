/*
 * Starts the game in a fresh world and lets a robot player drive it. `Launch` must come first,
 * since it makes the player that the other methods use.
 */
#include "support/game_test.h"

#include "content/game_scene.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "game/flow/runtime.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {

void GameTest::Launch(const RobotPlan& plan) {
  // Only the world is replaced. The data folder stays the same for the whole test, so a second
  // launch finds the first one's save.
  RestartWorld(plan.seed);
  Service<Preferences>().Open(TempFolder());
  Service<Application>().isDevelopmentRun = isDevelopmentRun;
  QuorKitApp::Start();
  StartGameScene();
  player_ = Player::Join(plan);
}

void GameTest::PlayUntil(const std::function<bool()>& condition, float limitSeconds) {
  player_->Play();
  // A logged error ends the wait too, so the test fails at once and not after the whole time
  // limit.
  const bool inTime = RunUntil([&] { return HasErrors() || condition(); }, limitSeconds);
  player_->Pause();
  if (!inTime || HasErrors())
    throw Error("the robot got no further than {}", Situation::Now().Name());
}

void GameTest::PlayUntilScreen(TypeScreen screen) {
  PlayUntil([&] { return Situation::Now().screen == screen; });
}

void GameTest::PlayLevels(int count) {
  if (Runtime::isFirstLaunch()) PlayUntil([] { return !Runtime::isFirstLaunch(); });
  for (int i = 0; i < count; ++i) {
    const int level = Situation::Now().level;
    // Counts from the level reached so far: at level 3, a count of 2 waits for level 4 with a
    // phase, then for level 5.
    PlayUntil([&] { return Situation::Now().level > level && Situation::Now().phase; });
  }
}

void GameTest::Do(Sequence gesture) {
  const SequenceHandle running = player_->StartSequence(std::move(gesture));
  ASSERT_TRUE(RunUntil([&] { return running.IsDone(); }, 120));
}

}  // namespace eggshelf
