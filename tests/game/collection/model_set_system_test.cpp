/*
 * Checks how sets of toys are ordered from configuration, unlocked by level, extended with clones,
 * opened egg by egg, saved and loaded ahead. The fixture fills the shared system with sixty sets
 * and matching phase links, whose templates have names but build nothing. Tests then change the
 * configuration or the player's items, call the system or its data, and read the list of sets, the
 * player's saved values or the loaded names.
 */
#include "game/collection/model_set_system.h"

#include "game/flow/database.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "kit/quor_kit.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;
using enum ModelSetType;

AssetRef<Template> Named(std::string name) {
  return Template{std::move(name), [](Node*) {}};
}

// Sixty sets in the order of their types. Each gives its toys 0, 1, 0, 2, 3; toy 4 is the wheel's.
class ModelSetSystemTest : public WorldTest {
 protected:
  ModelSetSystemTest() {
    system.foilPhaseData = std::make_shared<FoilPhaseLinksData>();
    system.crashPhaseData = std::make_shared<CrashPhaseLinksData>();
    system.capsulePhase = std::make_shared<CapsulePhaseLinksData>();
    // Walks through the numbers of the enum and leaves out Unknown, which takes up a number but
    // gets no set.
    for (int number = 0; sets.size() < 60; ++number) {
      if (ModelSetType{number} != Unknown) AddSet(ModelSetType{number});
    }
    data.achieveLevels = {1, 2, 5};
    data.shelfCombinations = {{{{0, 10}}}, {{{2, 4}, {52, 70}}}};
  }

  void AddSet(ModelSetType type) {
    const std::string name = ToString(type);
    ModelSet& set = *sets.emplace_back(std::make_shared<ModelSet>());
    set.setType = type;
    set.isReskin = BaseTypeOf(type) != type;
    set.eggTemplate = Named("egg " + name);
    set.progressEggTemplate = Named("progress " + name);
    for (const char* toy : {"0", "1", "2", "3", "4"}) {
      set.modelInfos.push_back(std::make_shared<ModelInfo>(ModelInfo{Named(name + toy)}));
    }
    // Copies keep the marks of the level order apart from those of the toys. Toy 0 is in it twice,
    // so a full round hands out one duplicate.
    for (const int toy : {0, 1, 0, 2, 3})
      set.levelModelInfos.push_back(set.modelInfos[toy]->Copy());
    system.foilPhaseData->phases.emplace_back(type, Named("foil " + name));
    system.crashPhaseData->phases.emplace_back(type, Named("crash " + name));
    system.capsulePhase->phases.emplace_back(type, Named("capsule " + name));
  }

  // Adds to the owned items alone and leaves the saved progress of the sets as it is.
  void Own(ModelSetType type, std::initializer_list<int> toys) {
    for (const int toy : toys) {
      player.items.Value.emplace_back(ToString(type) + std::to_string(toy), true, type, 0);
    }
  }
  std::vector<std::string> FirstSets(size_t count) const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < count; ++i) {
      lines.push_back(fmt::format("{} {}", sets[i]->FullTag(), sets[i]->achieveLevel));
    }
    return lines;
  }
  static std::string Epics(const ModelInfos& toys) {
    std::string marks;
    for (const auto& toy : toys) marks += toy->isEpic ? 'E' : '-';
    return marks;
  }
  // Asks with a newly made reference, so an asset is found by its name.
  static bool IsLoaded(std::string name) { return AssetLoadUtility::IsLoaded(Named(name)); }

  PlayerData& player = PlayerData::Instance();
  QuorKitGameConfig& config = QuorKit::gameConfig();
  // These references are bound in the order written: data needs system, and sets needs data.
  ModelSetSystem& system = ModelSetSystem::Instance();
  ModelSetData& data = system.modelSetData;
  ModelSets& sets = data.modelSetList;
};

TEST_F(ModelSetSystemTest, TagsOrderTheSetsAndNoSetComesTwice) {
  // Commas and spaces both separate tags. The empty entry, the unknown xyz and the second rob are
  // passed over, and sets without a tag follow in their old order.
  config.eggFlow1 = "rob,her_r,, xyz rob pet";
  // A step of 0 is refused with a warning, and the levels after 1, 2 and 5 go on in steps of 4.
  config.achieveLevelStep = 0;
  system.Initialize();
  EXPECT_THAT(FirstSets(5),
              ElementsAre("Robots 1", "HeroesReskin 2", "Pets 5", "Monsters 9", "Fighters 13"));
  EXPECT_EQ(std::set(sets.begin(), sets.end()).size(), 60u);
  EXPECT_EQ(sets.size(), 60u);
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("achieveLevelStep")));
}

TEST_F(ModelSetSystemTest, EpicToysGoByTheTagsPositionOrByLevel) {
  config.eggFlow1 = "her xyz mag pet";
  config.epicFlowType = 0;
  // 2.5 is dropped with a warning, which leaves 1, 9 and 5. The unknown xyz keeps its place among
  // the tags, so Mages, third, get toy number 5, which the level order doesn't contain. Pets,
  // fourth, find no number and get the first toy.
  config.epicModelsType0 = "1, 2.5, 9 5";
  data.SortFromConfig();
  EXPECT_EQ(Epics(sets[0]->modelInfos) + " " + Epics(sets[0]->levelModelInfos), "E---- E-E--");
  EXPECT_EQ(Epics(sets[1]->modelInfos) + " " + Epics(sets[1]->levelModelInfos), "----E -----");
  EXPECT_EQ(Epics(sets[2]->modelInfos), "E----");
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("2.5")));

  config.epicFlowType = 1;
  // Sorting again has to clear the marks of the previous run as well.
  data.SortFromConfig();
  EXPECT_EQ(Epics(sets[0]->modelInfos), "-----");
}

TEST_F(ModelSetSystemTest, OwnedToysEarnClonedWallsWithoutEnd) {
  // Each full fifty of owned toys brings ten more sets: 149 gives 60 + 20, 150 gives 60 + 30 and
  // 2500 gives 60 + 500. Repeating 149 shows that a second update adds nothing.
  for (const auto& [owned, count] : {std::pair{149, 80u}, {149, 80u}, {150, 90u}, {2500, 560u}}) {
    player.items.Value.resize(owned);
    data.UpdateForRandomFlow();
    ASSERT_EQ(sets.size(), count);
    // The last of 80 sets is 77 steps of 4 after the third, which comes at level 5, so it is due
    // at level 313.
    EXPECT_EQ(sets.back()->achieveLevel, 5 + 4 * (static_cast<int>(count) - 3));
  }
  EXPECT_EQ(system.GetModelSetByType(Bandits, 2), sets[70]);
  EXPECT_THROW(system.GetModelSetByType(Monsters, 2), Error);

  Own(Monsters, {0});
  EXPECT_EQ(sets[0]->CountOfGettedModels(), 1);
  // sets[60] is a clone, and a toy owned for the original must not count for it.
  EXPECT_EQ(sets[60]->CountOfGettedModels(), 0);
}

TEST_F(ModelSetSystemTest, EggsGiveTheLevelOrderWhateverTheWheelPutsBetween) {
  ModelSet& set = *(GameStash::Get().set = sets[0]);
  std::vector<std::string> opened;
  const auto open = [&](std::shared_ptr<ModelInfo> carried) {
    GameStash::Get().eggModelInfo = carried;
    const std::string toy = set.CheckForCurrentLevelModelInfo()->Name();
    // Whether the toy is a duplicate has to be asked before it is saved, since afterwards it would
    // be owned in any case.
    opened.push_back(toy + (GameStash::Get().IsDuplicate(toy) ? " again" : ""));
    set.SaveActiveModel(2);
    set.IncreaseSavedModelData(carried != nullptr);
  };
  open(nullptr);
  // Both spins name the same toy, the one missing from the level order, and it is kept just once.
  for (int spin = 0; spin < 2; ++spin)
    set.SaveRewardedModel(set.GetNotUsedModelInfos().at(0)->Name());
  ASSERT_EQ(set.RewardedModelInfos().size(), 1u);
  open(set.RewardedModelInfos()[0]);
  EXPECT_TRUE(set.RewardedModelInfos().empty());
  for (int egg = 0; egg < 4; ++egg) open(nullptr);

  EXPECT_THAT(opened, ElementsAre("Monsters0", "Monsters4", "Monsters1", "Monsters0 again",
                                  "Monsters2", "Monsters3"));
  EXPECT_TRUE(set.IsAllModelsAreGetted());
  // A new PlayerData reads back what was stored. Six eggs gave five different toys, and the egg
  // that carried the wheel's toy did not advance the level order, so the index is 5.
  const PlayerData reloaded;
  EXPECT_EQ(reloaded.items.Value.size(), 5u);
  EXPECT_EQ(reloaded.items.Value.back().locationSpot, 2);
  EXPECT_EQ(reloaded.savedModelSets.Value.at(0).ModelId(), 5);
}

TEST_F(ModelSetSystemTest, AnEarlierCollectionGetsItsProgressBackOnce) {
  player.globalLevel.Value = 80;
  // The toys are owned but no progress is saved for their sets, and Initialize has to work it out
  // from the items.
  Own(Heroes, {0, 1, 2});
  Own(Mages, {0, 1, 2, 3, 4});
  Own(Christmas, {1});
  system.Initialize();
  EXPECT_EQ(player.skippedWheelMoney.Value, 2);
  EXPECT_EQ(player.savedModelSets.Value.size(), 10u);
  EXPECT_EQ(sets[1]->CountOfGettedLevelModels(), 5);
  EXPECT_EQ(sets[2]->CountOfGettedLevelModels(), 0);

  Own(Heroes, {3, 4});
  data.CheckForSavedModels(0);
  // All five toys are owned now, which gave sets[1] a count of 5, yet the count here is 2: later
  // toys are not turned into progress a second time.
  EXPECT_EQ(sets[0]->CountOfGettedLevelModels(), 2);
}

TEST_F(ModelSetSystemTest, ShelvesCanBeCompletedAndTheCollectionStartedOver) {
  system.Initialize();
  data.CompleteShelves(60);
  EXPECT_EQ(player.items.Value.size(), 300u);
  // Sixty shelves of five toys make 300. The level moves on to the set after them, which exists
  // only because owned toys have added clones.
  EXPECT_EQ(player.level.Value, sets.at(60)->achieveLevel);
  EXPECT_EQ(sets[59]->CountOfGettedLevelModels(), 5);

  data.ClearSavedData();
  EXPECT_EQ(player.level.Value, 1);
  EXPECT_EQ(sets[0]->CountOfGettedModels(), 0);
  // Starting over resets the level within the collection but not the global one.
  EXPECT_GT(player.globalLevel.Value, 1);
}

TEST_F(ModelSetSystemTest, OnlyWhatTheComingLevelsNeedIsLoaded) {
  system.Initialize();
  player.level.Value = 4;
  // A set with all its toys owned needs no more eggs, so Heroes are passed over and Mages come
  // next.
  Own(Heroes, {0, 1, 2, 3, 4});
  system.StartSequence(system.PreloadEggs());
  // The preload runs as a sequence, so it is given several frames to finish.
  RunFrames(5);
  EXPECT_TRUE(IsLoaded("egg Mages") && IsLoaded("foil Mages") && IsLoaded("capsule Mages"));
  EXPECT_FALSE(IsLoaded("egg Heroes") || IsLoaded("egg Christmas"));
  EXPECT_TRUE(IsLoaded("progress Woody"));
  EXPECT_FALSE(IsLoaded("progress Similar"));

  system.PreloadNextEgg();
  RunFrames();
  EXPECT_TRUE(IsLoaded("egg Christmas") && IsLoaded("crash Christmas"));
}

TEST_F(ModelSetSystemTest, ALevelOffersEveryThirdStickerPackWithoutRepeats) {
  auto& packs = Database::Instance().databaseCollection.stickerSetsDatabase.Datas;
  const auto& offered = GameStash::Get().stickerSetDatas;
  for (const auto& [count, expected] : {std::pair{3u, 1u}, {6u, 2u}, {10u, 4u}}) {
    while (packs.size() < count) packs.push_back(std::make_shared<StickerSetData>());
    system.LoadStickers();
    // The count is a third rounded up: 10 packs give 4.
    ASSERT_EQ(offered.size(), expected);
    // The first pack isn't fixed, so it is looked up and the others are expected in steps of 3
    // from it, wrapping at the end. With 10 packs and a start at 4 these are 4, 7, 0 and 3.
    const size_t first = std::ranges::find(packs, offered[0]) - packs.begin();
    for (size_t i = 0; i < expected; ++i) EXPECT_EQ(offered[i], packs[(first + 3 * i) % count]);
  }
}

}  // namespace
}  // namespace eggshelf
