/*
 * Checks the authored catalogue from its text format to the running game. Some tests sort the
 * built collection by the configuration and look at its order, its variety and its supply of eggs
 * over many levels. Another loads the managers into a scene and reloads it. The rest feed small
 * texts to the parser or the catalogue and look at the error message or the sticker that results.
 */
#include "content/catalogue/catalogue.h"

#include "engine/scene/random.h"
#include "game/collection/model_set_system.h"
#include "game/flow/database.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "kit/quor_kit.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using testing::HasSubstr;

// Builds a fresh collection for each caller, so a test may change it, and applies the configured
// order that the tests rely on.
ModelSetData AuthoredCollection() {
  ModelSetData data = Service<Catalogue>().BuildModelSetData();
  data.SortFromConfig();
  return data;
}

using CatalogueTest = WorldTest;

TEST_F(CatalogueTest, TheDefaultFlowKeepsTheAuthoredOrderAndNeighboursPlayDifferently) {
  const ModelSetData data = AuthoredCollection();
  const auto& sets = Service<Catalogue>().sets();
  // Stops the test on a wrong size, because the loop below indexes this list by the position of
  // the authored set.
  ASSERT_EQ(data.modelSetList.size(), 60u);
  EXPECT_EQ(std::ranges::count_if(data.modelSetList, &ModelSet::isReskin), 25);
  std::set<std::string> names, firstFoils, firstCrashes;
  for (size_t i = 0; i < sets.size(); ++i) {
    const SetLook& look = sets[i].look;
    EXPECT_EQ(data.modelSetList[i]->setType, look.type);
    // The last toy of each set, and no other, is reported as not used.
    EXPECT_EQ(data.modelSetList[i]->GetNotUsedModelInfos(),
              ModelInfos{data.modelSetList[i]->modelInfos.back()});
    EXPECT_TRUE(names.insert(look.name).second) << look.name;
    if (i > 0) {
      EXPECT_NE(look.foil, sets[i - 1].look.foil) << look.name;
    }
    // The names and neighbours of later sets are still checked, but only the first twenty count
    // towards variety. Sixteen foils and nineteen crashes among twenty sets leave room for four
    // repeated foils and one repeated crash, so a new look for an early set can change both
    // numbers.
    if (i >= 20) continue;
    firstFoils.insert(look.foil);
    firstCrashes.insert(look.crash);
  }
  EXPECT_EQ(firstFoils.size(), 16u);
  EXPECT_EQ(firstCrashes.size(), 19u);
}

TEST_F(CatalogueTest, TheHeapStaysWellStockedForTwoThousandLevelsWithoutTheWheel) {
  ModelSetData data = AuthoredCollection();
  PlayerData& player = PlayerData::Instance();
  // Eggs opened so far by set type and shelf. The count is also the index of the set's next toy,
  // and a set not yet seen starts at zero.
  std::map<std::pair<ModelSetType, int>, size_t> opened;
  for (int level = 1; level <= 2000; ++level) {
    // The list only ever grows, so rebuilding it less often than the game does is the harder case.
    if (level % 20 == 1) data.UpdateForRandomFlow();
    ModelSets offering;
    size_t eggs = 0;
    for (const auto& set : data.modelSetList) {
      const size_t left = set->levelModelInfos.size() - opened[{set->setType, set->shelfId}];
      // A set offers nothing before its level is reached or once its last egg has been opened.
      if (set->achieveLevel > level || left == 0) continue;
      offering.push_back(set);
      eggs += left;
    }
    ASSERT_GE(offering.size(), level == 1 ? 1u : 2u) << level;
    // Six eggs come from two sets whichever ones the player picks.
    ASSERT_TRUE(level == 1 || (eggs >= 6 && eggs <= 14)) << eggs << " eggs at level " << level;

    const ModelSet& set = *Random::Pick(offering);
    // Takes the toy at the count and then raises the count: the first egg of a set gives toy 0 and
    // leaves one egg fewer on the next level.
    const ModelInfo& toy = *set.levelModelInfos[opened[{set.setType, set.shelfId}]++];
    // The egg is used up all the same, but a toy already owned is not saved a second time.
    if (set.IsModelAlreadyGetted(toy)) continue;
    player.items.Value.emplace_back(toy.Name(), true, set.setType, set.shelfId);
  }
  // A wall finds its sets by their position, and its toys by the shelf id that goes with it.
  for (int i = 0; i < std::ssize(data.modelSetList); ++i) {
    const auto& set = data.modelSetList[i];
    // Ten sets share a wall and the first six walls have shelf id 0. Position 59 gives 5 - 5 = 0,
    // position 60 gives 1 and position 70 gives 2; the maximum lifts the negative results of the
    // earlier walls to 0.
    ASSERT_EQ(set->shelfId, std::max(i / 10 - 5, 0));
    ASSERT_EQ(data.FindModelSet(set->setType, set->shelfId), set);
  }
}

TEST_F(CatalogueTest, TheManagersAreFilledAndSurviveAReloadWithTheirOrder) {
  Scene::Current().Load({"Game", [](Node* root) { Service<Catalogue>().AddManagers(root); }});
  ModelSetSystem& system = ModelSetSystem::Instance();
  system.Initialize();
  const SequenceHandle loading = system.StartSequence(system.PreloadEggs());
  ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
  Scene::Current().Reload();
  RunFrames();
  // Exactly one system may be found, and it must be the object from before the reload, not a
  // second one beside it.
  EXPECT_THAT(Scene::Current().FindAll<ModelSetSystem>(), testing::ElementsAre(&system));
  EXPECT_EQ(Database::Instance().databaseCollection.levelDatabase.Datas.size(), 1u);

  for (const auto& toy : system.modelSetData.GetModelSetOfType(ModelSetType::Heroes)->modelInfos) {
    EXPECT_EQ(AssetLoadUtility::GetPreloadedAsset(toy->modelTemplate)->name, toy->Name());
  }
}

TEST_F(CatalogueTest, AFaultInTheTextIsNamed) {
  const std::string set = "set Pets \"Paws\"\n";
  const std::pair<std::string, std::string> cases[] = {
      {"\nset Cats \"Cats\"", "line 2: \"Cats\" is no set type"},
      {"order 1", "belongs under a set"},
      {set + set, "Pets is there already"},
      {set + "set Evil \"Paws\"", "another set is called \"Paws\""},
      {set + "palette ff0000 red", "\"red\" is no colour"},
      {set + "order 1 6", "no toy 6"},
      {set + "toys pets cat 0 cat 1", "another toy is named cat"},
      {set + "toys pets cat 0", "Pets needs exactly five toys"},
      {set, "Pets needs exactly five toys"},
      {set + "toys pets a 0 b 0 c 1 d 1 e 2\npalette ff0000 00ff00 0000ff ffffff",
       "Pets needs variants"},
      {"repeat 0 4 5 9", "8 sets do not fill a wall"},
      {"wall attic ff0000 large", "\"large\" is one word too many"},
  };
  for (const auto& [text, message] : cases) {
    // A new object for each case keeps the sets of one text from clashing with those of the next.
    EXPECT_THAT([&] { CatalogueText().Read("file", text); },
                testing::ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST_F(CatalogueTest, AnUnknownVariantIsNamed) {
  CatalogueText text{.sets = Service<Catalogue>().sets()};
  // Index 1 has to be the Mages set, since the expected message names it.
  text.sets[1].look.crash = "Catapult";
  // The braces matter: with parentheses this statement would declare a variable called text
  // instead of building a catalogue from it.
  EXPECT_THAT([&] { Catalogue{text}; },
              testing::ThrowsMessage<Error>(HasSubstr("Mages names the variant \"Catapult\"")));
}

TEST_F(CatalogueTest, AGlitterLineMakesAnAnimatedSticker) {
  CatalogueText text;
  // The hash after a space starts a comment that ends with the line, while the one inside a key
  // belongs to the key. The size 1 by 0.5 gives the aspect of 2 expected below, and 4 2 becomes
  // the flip-book scale.
  text.Read("file",
            "pack sweets # Cakes too.\n glitter art/sweets#star 1 0.5 art/sweets#map 4 2 12");
  const StickerInfo& star = text.stickerPacks.at(0).stickerInfos.at(0);
  EXPECT_EQ(star.rewardKey, "sticker_sweets_star");
  EXPECT_EQ(star.AspectX(), 2);
  EXPECT_EQ(star.flipBookScale, Vec2(4, 2));
  EXPECT_TRUE(star.isFlipBook && star.glitterMap);
}

}  // namespace
}  // namespace eggshelf
