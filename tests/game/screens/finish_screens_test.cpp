/*
 * Plays the screens that follow a finished level against a prepared collection. FinishAt sets the
 * unlock levels and the player's level and has the progress screen work out its target; FillAt
 * also shows that screen and starts the fill. The tests then let time pass and tap what can be
 * tapped, while wentOn counts how often the progress screen has led on. GameStash and PlayerData
 * are shared with the screens, so they are filled in before the screen that reads them is shown.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/collection/model_set_system.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/finish/collection_progress_screen.h"
#include "game/screens/finish/epic_toy_screen.h"
#include "game/screens/finish/finish_screen.h"
#include "game/screens/finish/open_shelf_keeper_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"
#include "kit/quor_kit.h"
#include "support/collection_test.h"

namespace eggshelf {
namespace {

class FinishScreensTest : public CollectionTest {
 protected:
  FinishScreensTest() {
    Prepare();
    Load();
    RunFor(1);
    progress().OnOkButtonClick.Subscribe(&progress(), [this] { ++wentOn; });
  }

  static CollectionProgressScreen& progress() { return Screen<CollectionProgressScreen>(); }
  void Tap(const Component* element) { Do(robot().TapElement(element->node())); }
  void GoTo(TypeScreen screen) {
    // The 0.4 seconds let the fades finish. Tests that look into the middle of a fade call
    // GoToScreen themselves.
    UIScreens::Instance().GoToScreen(screen);
    RunFor(0.4f);
  }
  /// The 3D thing that a screen has put before the canvas, or null.
  template <class T>
  static T* Presented() {
    return UIScreens::Instance().node()->parent()->GetInChildren<T>();
  }

  /// Leaves four sets, which unlock at levels 1, 4, 8 and 12.
  static void FinishAt(int level) {
    // Nothing may follow the fourth set: the row for level 12 below needs a collection that has
    // come to its end.
    ModelSetSystem::Instance().modelSetData.modelSetList.resize(4);
    for (int i = 0; i < 4; ++i) SetAt(i).achieveLevel = std::max(1, 4 * i);
    PlayerData::Instance().level.Value = level;
    progress().CheckForModelSet();
  }
  void FillAt(int level) {
    // Leaves the screen first, so that a second fill in the same test begins with a fresh showing.
    GoTo(TypeScreen::NONE);
    FinishAt(level);
    // No time passes between the showing and the fill, so the seconds that a test runs afterwards
    // count from the start of both.
    UIScreens::Instance().GoToScreen(TypeScreen::COLLECTION_PROGRESS_SCREEN);
    progress().UpdateProgress();
  }

  int wentOn = 0;
};

TEST_F(FinishScreensTest, TheSharesLeadToTheNextSet) {
  const struct {
    int level, target;
    float from, to;
  } cases[] = {{4, 2, 0, 0.25f}, {5, 2, 0.25f, 0.5f}, {7, 2, 0.75f, 1}, {12, 3, 1, 1}};
  for (const auto& row : cases) {
    FinishAt(row.level);
    EXPECT_EQ(progress().targetSet().get(), &SetAt(row.target)) << row.level;
    EXPECT_EQ(progress().periods().from, row.from) << row.level;
    EXPECT_EQ(progress().periods().to, row.to) << row.level;
  }
  // Sets 2 and 3 now both unlock at 8 while the level is still 12. There are 0 levels between them
  // to divide by, and the share has to come out as 0.
  SetAt(3).achieveLevel = 8;
  progress().CheckForModelSet();
  EXPECT_EQ(progress().periods().to, 0) << "two sets that unlock together";
}

TEST_F(FinishScreensTest, APartFillWaitsForATapAndAFullOneUnlocksTheSet) {
  FillAt(5);
  EXPECT_EQ(progress().openProgressText->text, "25%");
  RunFor(1.5f);
  EXPECT_EQ(progress().openProgressText->text, "50%");
  // The fill has reached its end but a tap isn't accepted yet; that takes up to another second.
  EXPECT_FALSE(CanTap(progress().pointerDetecter));
  RunFor(1);
  Tap(progress().pointerDetecter);
  EXPECT_EQ(wentOn, 1);
  EXPECT_FALSE(GameStash::Get().newSet);

  // A Ref tests as null once its egg is destroyed, which the check after the next fill relies on.
  // A plain pointer would dangle there.
  const Ref<UIProgressEgg> firstEgg = Presented<UIProgressEgg>();
  ASSERT_TRUE(firstEgg);
  EXPECT_TRUE(firstEgg->detailedLook->IsActiveSelf() && !firstEgg->lightLook->IsActiveSelf());
  FillAt(7);
  EXPECT_FALSE(firstEgg);
  // Known as soon as the fill starts: finishing level 7 leads to level 8, where set 2 unlocks.
  EXPECT_EQ(GameStash::Get().newSet.get(), &SetAt(2));
  RunFor(2.5f);
  // A full share swaps the tap anywhere for the ok button and puts the progress bar away.
  EXPECT_FALSE(CanTap(progress().pointerDetecter) ||
               progress().ingredientProgressRT->IsActiveSelf());
  Tap(progress().okButton);
  EXPECT_EQ(wentOn, 2);

  // Left in the middle of its fill.
  FillAt(5);
  RunFor(0.7f);
  GoTo(TypeScreen::NONE);
  EXPECT_FALSE(Presented<UIProgressEgg>());
}

TEST_F(FinishScreensTest, TheOfferForANewSetLeadsOnWhetherWatchedOrDeclined) {
  // Both settings are made before the fill, so that the screen finds them when it is shown.
  QuorKit::gameConfig().rewardNewCollection = 1;
  GameStash::Get().isAdsOff = false;
  FillAt(7);
  RunFor(2.5f);
  EXPECT_FALSE(CanTap(progress().okButton));
  Tap(progress().adsMediator->takeOffer);
  RunFor(5);
  // Watching the offer doesn't lead on by itself, it brings the ok button. Declining below leads
  // on without a further tap.
  EXPECT_EQ(wentOn, 0);
  EXPECT_TRUE(CanTap(progress().okButton));

  FillAt(7);
  RunFor(5.5f);
  Tap(progress().adsMediator->noThanks);
  EXPECT_EQ(wentOn, 1);
}

TEST_F(FinishScreensTest, ANewWallHoldsTheSequenceUntilItHasFadedOut) {
  auto& screen = Screen<OpenShelfKeeperScreen>();
  EXPECT_FALSE(screen.IsEvaluating());
  GoTo(TypeScreen::OPEN_SHELFKEEPER_SCREEN);
  screen.UpdateInformation(ModelSetSystem::Instance().modelSetData.shelfKeeperViews[1]);
  EXPECT_EQ(screen.titleText->text, "Treehouse");
  EXPECT_FALSE(CanTap(screen.acceptButton));
  RunFor(1.5f);
  EXPECT_TRUE(CanTap(screen.acceptButton));

  // GoTo would run the whole 0.4 seconds and miss the fade. This way the screen is seen at 0.2,
  // still evaluating, and at 0.4, done.
  UIScreens::Instance().GoToScreen(TypeScreen::NONE);
  RunFor(0.2f);
  EXPECT_TRUE(screen.IsEvaluating());
  RunFor(0.2f);
  EXPECT_FALSE(screen.IsEvaluating());
}

TEST_F(FinishScreensTest, TheWorldIsDrawnWheneverItCanBeSeen) {
  const auto isDrawn = [] { return Camera::Main()->Sees(Layer::Default); };
  GoTo(TypeScreen::FINISH_SCREEN);
  EXPECT_FALSE(isDrawn());
  Screen<OpenShelfKeeperScreen>().Show(true);
  RunFrames();
  // The finish screen is gone, but the other one still covers everything, so the world must stay
  // undrawn.
  Screen<FinishScreen>().Hide(true);
  RunFrames();
  EXPECT_FALSE(isDrawn());
  Screen<OpenShelfKeeperScreen>().Hide(false);
  // Two frames into a fade of several, the world already shows through and has to be drawn.
  RunFrames(2);
  EXPECT_TRUE(isDrawn());
}

TEST_F(FinishScreensTest, TheStarAndTheArrowsMakeRoomForFights) {
  for (const int enableFight : {1, 0}) {
    QuorKit::gameConfig().enableFight = enableFight;
    Screen<FinishScreen>().Show(true);
    EXPECT_EQ(Screen<FinishScreen>().starImage->node()->IsActiveSelf(), enableFight == 1);
  }
  auto& arrows = Screen<ShelvesTransitWidget>();
  Vec3 expected = arrows.leftButton->node()->position();
  // The arrows take the height of the team screen point and keep their own x and z.
  expected.y = arrows.teamScreenButtonPoint->position().y;
  arrows.ToTeamScreenButtonPosition();
  EXPECT_THAT(arrows.leftButton->node()->position(), IsNear(expected));
}

TEST_F(FinishScreensTest, TheEpicToyIsPresentedOnAShelfThatLeavesWithTheScreen) {
  auto& screen = Screen<EpicToyScreen>();
  // The same set goes to the stash and to SetupShelf, and its second toy is the one presented.
  const auto set = GameStash::Get().set = ModelSetSystem::Instance().modelSetData.modelSetList[0];
  set->currentModelInfo = set->modelInfos[1];
  // Hidden at once, before its shine has come, and after.
  for (const float seconds : {0.f, 0.3f, 2.5f}) {
    screen.Show(false);
    screen.SetupShelf(set);
    RunFor(seconds);
    // The shine is still off at 0 and 0.3 seconds and on at 2.5. It has to be centred on the toy,
    // which is found on the shelf by name.
    ASSERT_EQ(screen.shineRT->IsActiveSelf(), seconds > 1);
    if (seconds > 1) {
      const Node* toy = Presented<Shelf>()->node()->Find(set->currentModelInfo->Name());
      EXPECT_NEAR(screen.shineRT->position().x, toy->Get<ShelfItem>()->PorjectionRenderCenter().x,
                  1);
    }
    screen.Hide(false);
    RunFor(2);
    EXPECT_FALSE(Presented<Shelf>() || screen.IsActiveAndEnabled());
    // Each panel has to be fully clear again, whatever stage the show had reached, because the
    // next round shows the same screen.
    for (const auto& panel : screen.group) EXPECT_EQ(panel->alpha, 0);
  }
}

}  // namespace
}  // namespace eggshelf
