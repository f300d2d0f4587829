/*
 * Exercises the shelves that hold the collected toys, from building the walls to paging between
 * them. Prepare, Own and Stick set up the saved state, Load starts the game on it, and Show or
 * OpenShelves brings the shelves up to date with it. ShelvesContainer holds the walls,
 * SetRoomCreator the rooms behind them, and the arrows of ShelvesTransitWidget move both together.
 * Positions in the list of sets decide the wall, ten sets to each, while toys and stickers are
 * told apart by name and shelf id.
 */
#include <ranges>
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/collection/model_set_system.h"
#include "game/fights/team_combiner.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/shelves/room_item.h"
#include "game/shelves/set_room.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_environment.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelf_item_star.h"
#include "game/shelves/shelf_keeper_name.h"
#include "game/shelves/shelves_container.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "support/collection_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

class ShelvesTest : public CollectionTest {
 protected:
  static ShelvesContainer& Shelves() { return ShelvesContainer::Instance(); }
  static SetRoomCreator& Rooms() { return SetRoomCreator::Instance(); }
  static ShelvesTransitWidget& Arrows() { return Screen<ShelvesTransitWidget>(); }
  static Node* Wall(int index) { return Shelves().ShelvesKeepers().at(index)->node(); }
  // Finds the shelf by type and shelf id, as the game does, and not by its place in the scene. The
  // set must already be on a wall, since the result is dereferenced unchecked.
  static Shelf& ShelfAt(int position) {
    return *Shelves().GetShelfByType(SetAt(position).setType, SetAt(position).shelfId);
  }
  // A decorated shelf has scaled items under its environment; an undecorated one has none there.
  static bool IsDecorated(const Shelf& shelf) {
    return shelf.shelfEnvironment->node()->GetInChildren<ShelfEnvironmentItemScale>();
  }
  static bool WearsStickers(const ShelfItem* item) { return item->node()->Find("Stickers"); }
  static size_t RoomsShown() { return Rooms().node()->GetAllInChildren<SetRoom>().size(); }
  // Looks at the first room item and its first renderer, so the room must have both.
  static bool IsFurnished(const SetRoom* room) {
    return room->node()
        ->GetInChildren<RoomItem>()
        ->node()
        ->GetInChildren<MeshRenderer>()
        ->enabled();
  }
};

TEST_F(ShelvesTest, AFirstStartUnlocksOneWallAndRebuildsFillTheNextWithTheSetsThatFollow) {
  Prepare(0);
  Load();
  EXPECT_EQ(Shelves().ShelvesKeepers().size(), 1u);
  EXPECT_TRUE(Shelves().IsUnlocked(*Shelves().ActiveKeeper()));
  EXPECT_FALSE(Shelves().node()->IsActiveSelf());

  // A rebuild makes the next wall, which can then be unlocked as the last one. The repeated
  // rebuild after that must not add anything twice.
  Shelves().UpdateKeepersSync();
  Shelves().Unlock(*Shelves().ShelvesKeepers().back());
  Shelves().UpdateKeepersSync();
  Shelves().UpdateKeepersSync();
  // Three walls of ten shelves with five toys each.
  EXPECT_EQ(Shelves().ShelfItems().size(), 150u);
  for (int position = 0; position < 30; ++position) {
    // Ten sets fill a wall, so positions 0 to 9 belong to wall 0, 10 to 19 to wall 1 and 20 to 29
    // to wall 2.
    EXPECT_TRUE(ShelfAt(position).node()->IsUnder(Wall(position / 10))) << position;
  }
  // Set 30 would start a fourth wall that hasn't been filled, so asking for its shelf is an error
  // and not a null.
  EXPECT_THROW(Shelves().Show(SetAt(30).setType, 0), Error);
  EXPECT_THROW(Shelves().GetShelfItemByNameAndShelfId(SetAt(0).modelInfos[0]->Name(), 1), Error);
}

TEST_F(ShelvesTest, ALateWallIsFilledOnceItsSetsAreEarnedAndKeepsTheirShelfId) {
  constexpr int kWall = 110;
  Prepare();
  Load();
  // Starts at 1 because wall 0 is already among the saved keepers.
  for (int k = 1; k < kWall; ++k) {
    PlayerData::Instance().shelfKeepers.Value.push_back({ShelfKeeperName(k)});
  }
  Shelves().UpdateKeepersSync();
  // The wall exists but has no sets yet, so it stays uninitialized until the next rebuild finds
  // them.
  EXPECT_FALSE(Shelves().ShelvesKeepers().at(kWall)->IsInitialized());

  ModelSets& sets = ModelSetSystem::Instance().modelSetData.modelSetList;
  // Stops at 1101 sets, the last of them being the first on wall 110. Each new set copies the one
  // at the same place on wall 0, and its shelf id is the wall's number less 5: 60 / 10 - 5 = 1 for
  // wall 6 and 1100 / 10 - 5 = 105 for wall 110.
  while (sets.size() <= 10 * kWall)
    sets.push_back(SetAt(sets.size() % 10).Clone(sets.size() / 10 - 5));
  Shelves().UpdateKeepersSync();
  const std::string& toy = SetAt(0).modelInfos[0]->Name();
  EXPECT_TRUE(Shelves().GetShelfItemByNameAndShelfId(toy, 1)->node()->IsUnder(Wall(6)));
  EXPECT_TRUE(Shelves().GetShelfItemByNameAndShelfId(toy, 105)->node()->IsUnder(Wall(kWall)));
}

TEST_F(ShelvesTest, OnlyReachedShelvesAreNamedAndOnlyCompleteOnesDecorated) {
  Prepare();
  Load();
  Own(0, 5);
  Own(1, 4);
  Shelves().Show(0);
  const std::vector<ShelfOpenData> open{
      {SetAt(0).setType, 0}, {SetAt(1).setType, 0}, {SetAt(2).setType, 1}};
  Shelves().OpenShelves(open, false);
  EXPECT_EQ(ShelfAt(1).nameLabel->text, ShelfAt(1).SetName());
  EXPECT_EQ(ShelfAt(2).nameLabel->text, "? ? ?");
  EXPECT_TRUE(IsDecorated(ShelfAt(0)));
  EXPECT_FALSE(IsDecorated(ShelfAt(1)));
  // Four of the five toys are owned, so the fourth stands open and the fifth is still a
  // projection.
  EXPECT_TRUE(ShelfAt(1).shelfItems[3]->IsOpen());
  EXPECT_TRUE(ShelfAt(1).shelfItems[4]->projection->IsActiveInHierarchy());

  // A clone, so the finished set has to be recognised by its content and not by its address.
  GameStash::Get().set = SetAt(0).Clone(0);
  Shelves().OpenShelves(open, true);
  EXPECT_FALSE(IsDecorated(ShelfAt(0))) << "the finish pops it up later";

  ShelfAt(0).ShowEnviroment(false);
  ShelfAt(0).SpawnFullOpenFx();
  // Closing comes while the decorations and the effect have only just begun. Both have to be gone
  // a second later, with nothing popping up afterwards.
  ShelfAt(0).Close();
  RunFor(1);
  EXPECT_FALSE(IsDecorated(ShelfAt(0)));
  EXPECT_FALSE(ShelfAt(0).node()->Find("CompleteSet"));
}

TEST_F(ShelvesTest, ToysWearTheirOwnStickersUntilTheCollectionStartsOver) {
  Prepare(3, 1);
  Own(0, 2);
  Stick(SetAt(0).modelInfos[0]->Name(), 3);
  Stick(SetAt(0).modelInfos[1]->Name(), 3, /*shelfId=*/1);
  // Two toys are owned, so this sticker belongs to a third that the player doesn't have yet.
  Stick(SetAt(0).modelInfos[2]->Name(), 3);
  Load();
  // The order begins at the active wall and goes round, so wall 0 comes last here.
  EXPECT_THAT(Shelves().BuildShelvesInitializationOrder(), ElementsAre(1, 2, 0));
  const auto toys = ShelfAt(0).shelfItems;
  EXPECT_TRUE(WearsStickers(toys[0]));
  EXPECT_FALSE(WearsStickers(toys[1])) << "those are for another wall";
  EXPECT_FALSE(WearsStickers(toys[2])) << "its level was never finished";

  // Added after loading, so Show has to pick up new stickers and not rely on what the start has
  // built.
  Stick(toys[1]->node()->name, 1);
  Shelves().Show(0);
  EXPECT_TRUE(WearsStickers(toys[1]));

  ModelSetSystem::Instance().modelSetData.ClearSavedData();
  Shelves().Show(0);
  RunFrames();
  EXPECT_FALSE(WearsStickers(toys[0]));
  EXPECT_FALSE(toys[0]->IsOpen());
  // Starting over has to remove the stored sticker meshes as well as the stickers on the toys.
  EXPECT_THAT(StickersMeshManager::StoredIndexes(), testing::IsEmpty());
}

TEST_F(ShelvesTest, OwnedToysShowTheStarOfTheirRank) {
  Prepare();
  Load();
  Own(0, 2);
  Shelves().Show(0);
  // For the second time: the start-up has made them already.
  TeamCombiner::Instance().GenerateStars();
  const auto shown = Wall(0)->GetAllInChildren<ShelfItemStar>();
  // Two owned toys, two stars: generating them again must replace the earlier ones or leave them,
  // not double them.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->meshRenderer->sharedMaterial(),
            shown[1]->starMaterials[SetAt(0).modelInfos[1]->fightStar]);
  EXPECT_NEAR(shown[1]->node()->position().x, ShelfAt(0).shelfItems[1]->node()->position().x, 1e-3);
}

TEST_F(ShelvesTest, PagingKeepsToUnlockedWallsAndIgnoresPressesUntilTheRoomHasChanged) {
  Prepare(3);
  Load();
  Shelves().Show(0);
  const SetRoom* first = Rooms().ActiveSetRoom();
  // Wall 0 is the first, so there is nowhere to go and no transition may begin.
  Arrows().OnLeftButtonClick();
  EXPECT_FALSE(Rooms().IsInTransition());

  Arrows().OnRightButtonClick();
  EXPECT_THAT(Rooms().hidePoint->position(), IsNear(Rooms().rightPoint->position()));
  for (int i = 0; i < 2; ++i) {
    RunFor(0.5f);
    // Pressed 0.5 and 1 second into the change. Had either press counted, the saved room below
    // would be past 1.
    Arrows().OnRightButtonClick();
  }
  RunFor(1);
  EXPECT_EQ(PlayerData::Instance().savedActiveSetRoom.Value, 1);
  EXPECT_THAT(Wall(1)->position(), IsNear(Shelves().middleSpot->position()));
  EXPECT_FALSE(Wall(0)->IsActiveSelf());
  EXPECT_FALSE(first->node()->IsActiveSelf());
  EXPECT_TRUE(IsFurnished(Rooms().ActiveSetRoom()));

  Shelves().isTeamBuilding = true;
  for (int i = 0; i < 2; ++i) {
    // Each press has 2 seconds to finish. The first reaches wall 2, the second finds no further
    // wall, and the right arrow has shrunk away.
    Arrows().OnRightButtonClick();
    RunFor(2);
  }
  EXPECT_EQ(PlayerData::Instance().savedActiveSetRoom.Value, 2);
  EXPECT_EQ(Arrows().rightButton->node()->localScale().x, 0);
  // With team building on, the room arrived at has its furniture switched off, unlike the one
  // before.
  EXPECT_FALSE(IsFurnished(Rooms().ActiveSetRoom()));

  // Hidden in the middle of a slide, the shelves still page on from where it ends.
  for (int i = 0; i < 2; ++i) {
    Arrows().OnLeftButtonClick();
    Shelves().Hide();
    // The time passes while the shelves are hidden, so the slide has to be settled without being
    // seen. Two such steps lead from wall 2 back to 0.
    RunFor(2);
    Shelves().Show();
  }
  EXPECT_EQ(Rooms().ActiveSetRoom(), first);
  EXPECT_THAT(Wall(0)->position(), IsNear(Shelves().middleSpot->position()));
}

TEST_F(ShelvesTest, WallsOfOneLookShareARoomAndAnAbandonedSweepLeavesOneRoom) {
  Prepare();
  Load();
  // Walls 0 and 6 look alike, so even an animated change between them has nothing to sweep.
  Rooms().TranslateTo(0, 6, true, true);
  EXPECT_FALSE(Rooms().IsInTransition());

  Rooms().TranslateTo(0, 1, true, true);
  RunFor(0.3f);
  // In mid-sweep the old room and the new one are both on view.
  EXPECT_EQ(RoomsShown(), 2u);
  // Turning back goes to the room that is still there, so the sweep ends at once and the other
  // room must be put away.
  Rooms().TranslateTo(1, 0, true, true);
  EXPECT_FALSE(Rooms().IsInTransition());
  EXPECT_EQ(RoomsShown(), 1u);
}

TEST_F(ShelvesTest, TheEpicViewShowsOwnedToysAndPicksOutTheEpicOne) {
  Prepare();
  Load();
  Own(0, 1);
  GameStash::Get().set = SetAt(0).Clone(0);
  Shelf* copy =
      Instantiate(*AssetLoadUtility::GetPreloadedAsset(SetAt(0).shelfTemplate))->Get<Shelf>();
  const EpicScreenData data{Material::Create(), Material::Create(), 1,
                            SetAt(0).modelInfos[2]->Name()};
  const ShelfItem* epic = copy->ToEpicView(data);
  // The epic toy is picked out by its name, here that of the third one.
  ASSERT_EQ(epic, copy->shelfItems[2]);
  EXPECT_EQ(epic->projectionRenderer->sharedMaterial(), data.epicMaterial);
  // The fifth toy is neither owned nor epic, so it gets the standard material, while the owned
  // first one stays open.
  EXPECT_EQ(copy->shelfItems[4]->projectionRenderer->sharedMaterial(), data.standartMaterial);
  EXPECT_EQ(copy->shelfItems[0]->ItemState(), ShelfItemState::Open);
  // A single node left on another layer would be missed by a camera that draws the interface
  // layer.
  for (const Node* node : copy->node()->Descendants()) EXPECT_EQ(node->layer, Layer::UI);
}

TEST_F(ShelvesTest, PagingThroughFullStickeredWallsStaysWithinTheFrameBudget) {
  constexpr int kWalls = 6;
  Prepare(kWalls);
  Load();
  for (int position = 0; position < 10 * kWalls; ++position) {
    Own(position, 5);
    for (const auto& toy : SetAt(position).modelInfos) Stick(toy->Name(), 5);
  }
  // At the level of the last set, all six walls count as reached.
  PlayerData::Instance().level.Value = SetAt(10 * kWalls - 1).achieveLevel;
  FinishLevel(0, 0);
  Shelve();

  Graphics& graphics = Service<Graphics>();
  graphics.OpenOffscreen(54, 96);
  FrameStats most;
  for (int wall = 1; wall < kWalls; ++wall) {
    Arrows().OnRightButtonClick();
    // The times add up to 0.02, 0.17, 0.32, 0.47 and 1.77 seconds after the press: four looks at
    // the slide, where two walls can be on view, and one after it.
    for (const float seconds : {0.02f, 0.15f, 0.15f, 0.15f, 1.3f}) {
      RunFor(seconds);
      graphics.Render();
      // Triangles and draws peak separately, so the two maxima may come from different frames.
      most.triangles = std::max(most.triangles, graphics.stats().triangles);
      most.draws = std::max(most.draws, graphics.stats().draws);
    }
  }
  // The lower bound makes sure that full walls were drawn; an empty picture would meet the budget
  // too.
  EXPECT_GT(most.triangles, 40'000);
  EXPECT_LE(most.triangles, 80'000);
  EXPECT_LE(most.draws, 250);
}

TEST_F(ShelvesTest, WhatIsPutOnAWallForShowGoesAgain) {
  Prepare();
  Load();
  Shelves().Show(0);
  // Counted with the wall already on show, so what is added from here on is the difference to be
  // cleared.
  const size_t before = Shelves().node()->Descendants().size();
  const Ref<Node> diorama = CreateNode("Diorama"), toy = CreateNode("Toy");
  Shelves().GetRealLocation(diorama);
  Shelves().GetRealModels({toy});
  Shelves().SpawnFx(kZero);
  Shelves().StartSequence(Shelves().ActiveKeeper()->ShowAllShelveEnvironemts(0.2f));
  RunFor(1);
  // At 0.2 seconds a shelf, ten shelves take about 2 seconds. After 1 second some must still be
  // bare, after 2.5 none.
  EXPECT_FALSE(
      std::ranges::all_of(std::views::iota(0, 10), [](int i) { return IsDecorated(ShelfAt(i)); }));
  RunFor(1.5f);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(IsDecorated(ShelfAt(i)));

  Shelves().ActiveKeeper()->HideAllShelveEnvironemts();
  RunFor(0.5f);
  EXPECT_FALSE(IsDecorated(ShelfAt(0)));
  Shelves().Hide();
  RunFrames();
  // The shelves take over the nodes handed to them and destroy them on hiding, which the Refs
  // report as null.
  EXPECT_FALSE(diorama || toy);
  EXPECT_EQ(Shelves().node()->Descendants().size(), before);
}

}  // namespace
}  // namespace eggshelf
