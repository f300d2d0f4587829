#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <set>
#include <thread>

#include "engine/render/mesh_renderer.h"
#include "game/save/player_data.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "support/game_test.h"
#include "whole_game/effort.h"
#include "whole_game/stored_save.h"

namespace eggshelf {
namespace {

class KillTest : public GameTest {
 protected:
  /// Has the robot play on the test's save in a process of its own, and kills it once a line of
  /// its log is the moment, and then the wait, have come.
  void PlayAndKill(std::vector<std::string> options,
                   const std::function<bool(std::string_view)>& isTheMoment,
                   std::chrono::microseconds wait = {}) {
    options.insert(options.begin(), ProgramFolder() / "playtest");
    options.insert(options.end(), {"--verbose", "--data-dir", TempFolder().string()});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    int log[2] = {};
    ASSERT_EQ(pipe2(log, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);

    FILE* lines = fdopen(log[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, lines) && !isTheMoment(line)) {
    }
    std::this_thread::sleep_for(wait);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::fclose(lines);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "it ended by itself: " << line;
  }

  /// Plays on in mid-game, and kills it in mid-play: its log tells how far it is, however fast the
  /// machine, and the kill lands just after some save.
  void PlayAndKill(int seed) {
    RandomSource chance(seed);
    int saves = chance.Range(1, 40);
    const auto wait = std::chrono::microseconds(chance.Range(0, seed % 2 ? 1000 : 100'000));
    PlayAndKill(
        {"--levels", "1000", "--extras", "--seed", std::to_string(seed)},
        [&](std::string_view line) { return (saves -= line.starts_with("Save:")) <= 0; }, wait);
  }

  static SavedStickers Stickers(const PreferencesFile::Values& save) {
    return saved::Decode<SavedStickers>(save.at("savedStickers")).value();
  }
  static std::set<int> NamedStickerMeshes() {
    std::set<int> named;
    for (const auto& sticker : PlayerData::Instance().savedStickers.Value) {
      named.insert(sticker.stickerMeshIndex);
    }
    return named;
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
    EXPECT_EQ(StickersMeshManager::StoredIndexes(), NamedStickerMeshes());

    RestartWorld();
    auto afterLaunch = StoredSave(TempFolder());
    for (const char* key : {"items", "money"}) EXPECT_EQ(afterLaunch[key], committed[key]) << key;
    // Only the stickers of a copy that was still to be chosen between are gone.
    SavedStickers stickers = Stickers(committed);
    std::erase_if(stickers, &saved::SavedSticker::isDuplicate);
    EXPECT_EQ(Stickers(afterLaunch), stickers);
  }
  EXPECT_GT(toysBefore, 0u);
  Launch();
  PlayLevels(1);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(KillTest, AKillWhileTheTwinsAreOnShowLeavesTheOwnedToyAsItWas) {
  // The first level is played here, and its toy comes out of the egg again in the next one.
  const ModelSetType type = ModelSetType::Heroes;
  Launch({.favouriteSet = type});
  PlayLevels(1);
  PlayerData& player = PlayerData::Instance();
  ASSERT_EQ(player.items.Value.size(), 1u);
  const saved::NewItem owned = player.items.Value[0];
  for (saved::SavedModelSet& set : player.savedModelSets.Value) set.modelId = 0;
  player.savedModelSets.Save();
  const SavedStickers own = SavedStickersOf(owned.name, owned.shelfId);
  ASSERT_FALSE(own.empty());

  RestartWorld();
  // At many frames a second the robot looks at the twins for long enough to be killed at it.
  ASSERT_NO_FATAL_FAILURE(PlayAndKill(
      {"--levels", "1", "--set", ToString(type), "--fps", "1000"},
      [](std::string_view line) { return line.ends_with(", DuplicatePhase-duplicate\n"); }));
  const SavedStickers committed = Stickers(StoredSave(TempFolder()));
  ASSERT_TRUE(std::ranges::any_of(committed, &saved::SavedSticker::isDuplicate))
      << "the kill came before the choice was made";

  Launch({.favouriteSet = type});
  PlayUntilScreen(TypeScreen::CHOICE_PHASE_SCREEN);
  EXPECT_EQ(PlayerData::Instance().savedStickers.Value, own);
  EXPECT_EQ(StickersMeshManager::StoredIndexes(), NamedStickerMeshes());
  const Node* worn = ShelvesContainer::Instance()
                         .GetShelfItemByNameAndShelfId(owned.name, owned.shelfId)
                         ->node()
                         ->Find("Stickers");
  ASSERT_TRUE(worn);
  const Node* ownOnly = RecreateLightStickers(CreateNode("Body"), own);
  EXPECT_EQ(worn->Get<MeshRenderer>()->sharedMesh->positions,
            ownOnly->Get<MeshRenderer>()->sharedMesh->positions);
  PlayLevels(1);
}

}  // namespace
}  // namespace eggshelf
