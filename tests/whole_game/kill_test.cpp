#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "game/save/player_data.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "support/game_test.h"
#include "whole_game/effort.h"
#include "whole_game/stored_save.h"

namespace eggshelf {
namespace {

class KillTest : public GameTest {
 protected:
  /// Has the robot play on the test's save in a process of its own, and kills it in mid-play.
  void PlayAndKill(int seed) {
    const std::string program = ProgramFolder() / "playtest", seedText = std::to_string(seed);
    const char* arguments[] = {program.c_str(),      "--levels", "1000",           "--extras",
                               "--verbose",          "--seed",   seedText.c_str(), "--data-dir",
                               TempFolder().c_str(), nullptr};
    int log[2] = {};
    ASSERT_EQ(pipe2(log, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments),
                          environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);

    // Its log tells how far it is, however fast the machine; the kill lands just after some save.
    RandomSource chance(seed);
    FILE* lines = fdopen(log[0], "r");
    char line[4096];
    for (int saves = chance.Range(1, 40); saves > 0 && std::fgets(line, sizeof line, lines);) {
      saves -= std::string_view(line).starts_with("Save:");
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(chance.Range(0, seed % 2 ? 1000 : 100'000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(lines);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "it ended by itself: " << line;
  }
};

TEST_F(KillTest, WhatWasCommittedIsWholeAndTheGamePlaysOn) {
  size_t toysBefore = 0;
  for (int kill = 1; kill <= Trials(8, 200); ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    RestartWorld();
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(kill));
    auto committed = StoredSave(TempFolder());

    Launch();
    PlayUntilScreen(TypeScreen::CHOICE_PHASE_SCREEN);
    const PlayerData& save = PlayerData::Instance();
    EXPECT_GE(save.items.Value.size(), std::exchange(toysBefore, save.items.Value.size()));
    int eggsOpened = 0;
    for (const auto& set : save.savedModelSets.Value) eggsOpened += set.modelId;
    EXPECT_EQ(eggsOpened, save.globalLevel.Value - 1) << "a level is saved whole or not at all";
    for (const auto& sticker : save.savedStickers.Value) {
      EXPECT_TRUE(StickersMeshManager::GetMesh(sticker.stickerMeshIndex));
    }

    RestartWorld();
    auto afterLaunch = StoredSave(TempFolder());
    for (const char* key : {"items", "savedStickers", "money"}) {
      EXPECT_EQ(afterLaunch[key], committed[key]) << key;
    }
  }
  EXPECT_GT(toysBefore, 0u);
  Launch();
  PlayLevels(1);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace eggshelf
