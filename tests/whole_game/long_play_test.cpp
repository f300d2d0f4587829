/*
 * Has the robot play level after level and then checks what has piled up: the saved collection,
 * the scene's node count and the warnings. The tests launch a game, let PlayLevels or
 * PlayUntilPhase drive it, and read PlayerData or the stored save afterwards. Where a fresh start
 * or the save on disk matters, they also empty TempFolder and call RestartWorld. Two of the tests
 * take their length from Trials, so a thorough run plays on for longer.
 */
#include "game/collection/model_set_system.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/choice_phase.h"
#include "game/save/player_data.h"
#include "playtest/monkey.h"
#include "support/game_test.h"
#include "whole_game/effort.h"
#include "whole_game/stored_save.h"

namespace eggshelf {
namespace {

using testing::Each;
using testing::StartsWith;
using LongPlayTest = GameTest;

TEST_F(LongPlayTest, TheCollectionGrowsAndNothingElseDoes) {
  // A wall with its shelves, toys and room, and a toy's stickers.
  constexpr size_t kNodesPerWall = 1200;
  constexpr size_t kNodesPerToy = 2;
  constexpr size_t kLargestHeap = 700;

  Launch({.extras = true});
  PlayLevels(2);
  const size_t nodesAtFirst = Scene::Current().NodeCount();
  const int levels = Trials(45, 300);
  PlayLevels(levels - 2);

  const PlayerData& save = PlayerData::Instance();
  EXPECT_EQ(save.globalLevel.Value, levels + 1);
  // A duplicate toy adds no item, so items and duplicates together come to one per level.
  EXPECT_EQ(static_cast<int>(save.items.Value.size()) + robot().tally.duplicates, levels);
  EXPECT_GE(save.shelfKeepers.Value.size(), 2u);
  // The product is above 0 only if each of the three happened at least once.
  EXPECT_GT(robot().tally.spins * robot().tally.fights * robot().tally.duplicates, 0);
  EXPECT_LT(Scene::Current().NodeCount(), nodesAtFirst + kLargestHeap + kNodesPerToy * levels +
                                              kNodesPerWall * save.shelfKeepers.Value.size());
  EXPECT_THAT(warnings, Each(StartsWith("There is no saved stickers")));
}

TEST_F(LongPlayTest, TheSameSeedGivesTheSameSaveAndTheNextLaunchGoesOnFromIt) {
  const auto playAnew = [&] {
    std::filesystem::remove_all(TempFolder());
    Launch({.seed = 5});
    PlayLevels(3);
    // StoredSave wants a folder on which no game is running, so the world ends before the read.
    RestartWorld();
    return StoredSave(TempFolder());
  };
  const auto first = playAnew();
  EXPECT_EQ(playAnew(), first);

  // No folder is emptied here, so the second run's 3 toys are still there and one more level makes
  // 4.
  Launch();
  PlayLevels(1);
  EXPECT_EQ(PlayerData::Instance().items.Value.size(), 4u);
}

TEST_F(LongPlayTest, EggsThatWouldOverflowTheBasketOrHaveNoWallYetWait) {
  Launch();
  PlayerData::Instance().level.Value = 200;
  ChoicePhase* choice = PlayUntilPhase<ChoicePhase>();
  EXPECT_EQ(choice->choiceContainer->eggs().size(), choice->choiceContainer->roomForLevelEggs);
  PlayLevels(2);
  EXPECT_EQ(PlayerData::Instance().shelfKeepers.Value.size(), 1u);
}

TEST_F(LongPlayTest, APrizeOfASetNotReachedYetIsLoadedBeforeTheFirstHeap) {
  Launch();
  const auto set = ModelSetSystem::Instance().GetModelSetByType(ModelSetType::Woody, 0);
  set->SaveRewardedModel(set->modelInfos.back()->Name());
  PlayLevels(1);
  EXPECT_EQ(set->CountOfGettedModels(), 1);
  EXPECT_THAT(warnings, testing::IsEmpty());
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, StrayFingersBreakNothing) {
  for (int round = 0; round < Trials(1, 10); ++round) {
    // Each parameter has ten seeds to itself, so no two rounds share one: parameter 3 uses 30 to
    // 39.
    const uint64_t seed = 10 * GetParam() + round;
    SCOPED_TRACE(fmt::format("seed {}", seed));
    RestartWorld();
    std::filesystem::remove_all(TempFolder());
    Launch({.seed = seed, .extras = GetParam() % 2 == 0, .isFickle = true});
    CreateNode("Monkey")->Add<Monkey>()->random = RandomSource(seed);
    PlayLevels(Trials(8, 20));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, 5));

}  // namespace
}  // namespace eggshelf
