/*
 * Finishes levels and follows the toy from the finish screen to its shelf, into the save and on to
 * the next level. Control passes through the finish screen, sometimes the announcement of a new
 * wall, then the shelves and the progress screen; FinishLevel, Shelve and GoOn walk this path in
 * that order. The toy first stands on its shelf unsaved, and is owned only after the player has
 * accepted there.
 */
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/finish_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/finish/shelves_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "game/toy/link_model.h"
#include "kit/qk_manager.h"
#include "support/collection_test.h"

namespace eggshelf {
namespace {

using enum TypeScreen;
using testing::Contains;
using testing::HasSubstr;

class FinishGameCommandTest : public CollectionTest {
 protected:
  static ShelvesContainer& Shelves() { return ShelvesContainer::Instance(); }
  static PlayerData& Save() { return PlayerData::Instance(); }
  static Node* Toy() { return GameStash::Get().linkModel->node(); }
  static void Accept() { Screen<ShelvesScreen>().OnAcceptButtonClick(); }

  void ExpectToyOnItsShelf() {
    const Node* place =
        Shelves().GetShelfItemByNameAndShelfId(Toy()->name, GameStash::Get().set->shelfId)->node();
    EXPECT_THAT(Toy()->position(), IsNear(place->position()));
    EXPECT_THAT(Toy()->scale(), IsNear(place->scale()));
    EXPECT_EQ(Toy()->layer, Layer::Default);
    // The shelf's own copy stays hidden while the real toy stands in its place; otherwise the two
    // would overlap.
    EXPECT_FALSE(place->IsActiveSelf());
    EXPECT_THAT(Shelves().TargetKeeper()->node()->position(),
                IsNear(Shelves().middleSpot->position()));
  }

  /// From the shelves screen until the next level's camera has left them.
  void GoOn() {
    Accept();
    AwaitScreen(COLLECTION_PROGRESS_SCREEN);
    Screen<CollectionProgressScreen>().OnOkButtonClick();
    ASSERT_TRUE(RunUntil([] { return !Shelves().node()->IsActiveSelf(); }));
    RunFrames();
  }
};

TEST_F(FinishGameCommandTest, AToyIsShelvedSavedAndReportedOnceHoweverOftenThePlayerTaps) {
  Prepare();
  Load();
  GameStash::Get().stickersUsed = 3;
  FinishLevel(0, 0);
  // The Ref turns false once its node is destroyed, which is checked after the level has been
  // left. The name is copied because it is needed after that.
  const Ref<Node> toy = Toy();
  const std::string name = toy->name;
  EXPECT_EQ(toy->layer, Layer::TopLayer);
  Screen<FinishScreen>().OnOkButtonClick();
  // This tap comes too early, before the toy is on its shelf, and must not save anything.
  Accept();
  Shelve();
  ExpectToyOnItsShelf();
  EXPECT_FALSE(Save().Owns(name, 0));

  // GoOn accepts a second time, yet the level rises by one only, from 1 to 2.
  Accept();
  GoOn();
  EXPECT_TRUE(Save().Owns(name, 0));
  EXPECT_EQ(Save().level.Value, 2);
  EXPECT_EQ(Save().globalLevel.Value, 2);
  EXPECT_THAT(messages, Contains(HasSubstr(R"(level completed Heroes, 1, {"stickers":3})")));
  EXPECT_FALSE(toy);

  FinishLevel(0, 1);
  Shelve();
  EXPECT_TRUE(
      Shelves().GetShelfItemByNameAndShelfId(name, 0)->modelParts[0]->IsActiveInHierarchy());
}

TEST_F(FinishGameCommandTest, ARatingIsAskedForAfterTheFirstLevelOnly) {
  Prepare();
  Load();
  int requests = 0;
  // The count is not reset between the levels, so 1 after the second level means that no further
  // request came.
  QKManager::Instance().OnTracked.Subscribe(&Save(), [&](const AnalyticsEvent& event) {
    requests += event.name == "rate_app_requested";
  });
  for (const int toy : {0, 1}) {
    FinishLevel(0, toy);
    Shelve();
    GoOn();
    EXPECT_EQ(requests, 1);
  }
}

TEST_F(FinishGameCommandTest, OnlyAToyThatLeavesItsSetCompleteIsCelebrated) {
  const struct {
    int owned, toy;
    bool isComplete;
  } cases[] = {{3, 3, false}, {4, 4, true}, {4, 0, false}, {5, 0, true}};
  // The set has five toys, and Own gives the first ones. With four owned, toy 4 completes the set
  // but a repeated toy 0 does not; with all five owned, even a repeat leaves it complete and is
  // celebrated.
  for (const auto [owned, toy, isComplete] : cases) {
    Prepare();
    Load();
    Own(0, owned);
    FinishLevel(0, toy);
    Shelve();
    const Node* shelf = Shelves().GetShelfByType(SetAt(0).setType, 0)->node();
    EXPECT_EQ(shelf->Find("CompleteSet") != nullptr, isComplete) << owned << " " << toy;
    EXPECT_EQ(shelf->Find("medals")->IsActiveSelf(), isComplete) << owned << " " << toy;
  }
}

TEST_F(FinishGameCommandTest, ANewWallIsAnnouncedAndUnlockedOnlyWhenThePlayerAccepts) {
  Prepare();
  Load();
  FinishLevel(10, 0);
  Screen<FinishScreen>().OnOkButtonClick();
  AwaitScreen(OPEN_SHELFKEEPER_SCREEN);
  // Waiting must not unlock the wall: the save has one keeper until the player accepts, and two
  // afterwards.
  RunFor(3);
  EXPECT_EQ(Save().shelfKeepers.Value.size(), 1u);
  Screen<OpenShelfKeeperScreen>().OnAcceptButtonClick();
  AwaitScreen(SHELVES_SCREEN);
  ExpectToyOnItsShelf();
  EXPECT_EQ(Save().shelfKeepers.Value.size(), 2u);
  EXPECT_EQ(SetRoomCreator::Instance().ActiveKeeperView().keeperName, "treehouse");

  // The player pages away from the toy, which must not reappear in mid-air.
  Screen<ShelvesTransitWidget>().OnLeftButtonClick();
  RunFor(2);
  Accept();
  EXPECT_FALSE(Toy()->IsActiveInHierarchy());
  GoOn();

  FinishLevel(10, 1);
  Shelve();
  ExpectToyOnItsShelf();
  EXPECT_EQ(Save().shelfKeepers.Value.size(), 2u);
}

TEST_F(FinishGameCommandTest, BeyondTheLastLookAndTheLastSetNothingIsAnnounced) {
  Prepare(6, 5);
  for (int position = 0; position < 10; ++position) Own(position, 4);
  Load();
  Save().level.Value = 1000;
  // With ten sets to a wall, set 60 belongs to wall 60 / 10 + 1 = 7, and the save lists seven
  // keepers afterwards.
  FinishLevel(60, 0);
  Shelve();
  ExpectToyOnItsShelf();
  EXPECT_EQ(Save().shelfKeepers.Value.size(), 7u);
  Accept();
  EXPECT_THAT(messages, Contains(HasSubstr("level completed")));
}

TEST_F(FinishGameCommandTest, AdvertisementsBeginAsTheSecondLevelIsSaved) {
  Prepare();
  Load();
  GameStash::Get().isAdsOff = false;
  // Each number serves both as the toy to finish and as the count of advertisements expected: none
  // for the first level, 2 for the second, 3 for the third. The messages are cleared in between,
  // so a count covers one level.
  for (const int expected : {0, 2, 3}) {
    messages.clear();
    FinishLevel(0, expected);
    Shelve();
    GoOn();
    const auto isAd = [](const std::string& line) { return line.starts_with("interstitial: "); };
    EXPECT_EQ(std::ranges::count_if(messages, isAd), expected);
  }
}

}  // namespace
}  // namespace eggshelf
