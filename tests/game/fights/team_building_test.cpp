/*
 * Builds the player's team by picking toys from the shelves, and checks what becomes of the toys,
 * the saved team and the hint. A picked toy leaves its shelf for the first free spot, and a tap on
 * that spot sends it back. The save lists the members in the order of the spots, with an empty
 * name where no toy matched. Further tests launch from older saves and measure the drawing load of
 * full walls and arenas.
 */
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "game/fights/team_container.h"
#include "game/fights/team_spot.h"
#include "game/input/item_chooser_lock.h"
#include "game/screens/fights/team_combine_screen.h"
#include "game/screens/finish/shelves_transit_widget.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/shelves/shelf_item.h"
#include "game/shelves/shelves_container.h"
#include "support/fights_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

class TeamBuildingTest : public FightsTest {
 protected:
  static ShelfItem* Toy(int set, int toy) {
    return ShelvesContainer::Instance().GetShelfItemByNameAndShelfId(ToyName(set, toy), 0);
  }
  static TeamContainer& Team() { return TeamCombiner::Instance().container(); }
  static bool IsHintShown() { return TeamCombiner::Instance().hint.isTutorialActive(); }
  static bool CanFight() { return Screen<TeamCombineScreen>().fightButton->interactable; }
  static std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const auto& member : Save().team.Value) names.push_back(member.memberName);
    return names;
  }

  void Pick(int set, int toy) { TapAt(Toy(set, toy)->PorjectionRenderCenter()); }
  void TapSpot(int id) { TapAt(Team().Spots()[id]->modelSpot->position()); }
};

TEST_F(TeamBuildingTest, TapsFillTheFirstFreeSpotWithOwnedToysAndSendThemBack) {
  PrepareCollection();
  OpenTeam();
  ASSERT_TRUE(RunUntil(IsHintShown, 1));
  Pick(2, 0);  // Not owned.
  for (const int toy : {4, 1, 0, 3}) Pick(0, toy);
  EXPECT_FALSE(CanFight());
  EXPECT_FALSE(IsHintShown());
  EXPECT_TRUE(RunUntil(IsHintShown, 3.5f));

  Pick(1, 2);
  EXPECT_TRUE(CanFight());
  Pick(1, 0);  // No room.
  // The first tap frees spot 1, and the second finds it empty and does nothing. The next pick
  // fills that gap, which is why its name comes second in the saved list.
  TapSpot(1);
  TapSpot(1);
  EXPECT_FALSE(CanFight());
  Pick(1, 4);
  EXPECT_THAT(SavedNames(), ElementsAre(ToyName(0, 4), ToyName(1, 4), ToyName(0, 0), ToyName(0, 3),
                                        ToyName(1, 2)));
  // Longer than the 3.5 seconds within which the hint came back above, so its absence shows that a
  // full team keeps it away.
  RunFor(4);
  EXPECT_THAT(Toy(1, 4)->node()->position(), IsNear(Team().Spots()[1]->modelSpot->position()));
  EXPECT_FALSE(IsHintShown());
}

TEST_F(TeamBuildingTest, AToyTakesOneSpotAndGoesBackAsItStoodHoweverFastItIsTapped) {
  PrepareCollection();
  OpenTeam();
  ShelfItem* toy = Toy(0, 1);
  // Turning both the toy and its parent gives the shelf pose a rotation of its own, so a return
  // that merely reset the rotation would be caught.
  toy->node()->parent()->SetLocalEuler({0, 20, 0});
  toy->node()->SetLocalEuler({0, 15, 0});
  Team().Spots()[0]->scaleUpMultip = 1.2f;
  const Pose pose = toy->node()->pose();
  const Vec3 scale = toy->node()->scale();

  // The short waits let a new flight begin before the last has settled. The pose to return to must
  // not be taken from a toy in mid-air, or it would drift with each round.
  for (int i = 0; i < 3; ++i) {
    Team().TakeShelfItem(toy);
    // Taking the same toy twice must fill one spot: 5 - 1 = 4 stay free.
    Team().TakeShelfItem(toy);
    EXPECT_EQ(Team().CountOfFreeSpots(), 4);
    RunFor(0.1f);
    Team().Spots()[0]->FreeSpot();
    RunFor(0.1f);
  }
  RunFor(0.5f);
  EXPECT_THAT(toy->node()->position(), IsNear(pose.position));
  EXPECT_THAT(toy->node()->forward(), IsNear(pose.rotation * kForward));
  EXPECT_THAT(toy->node()->scale(), IsNear(scale));
}

TEST_F(TeamBuildingTest, TheSavedTeamReturnsLessTheMembersThatMatchNoToy) {
  PrepareCollection(1);
  SaveTeam();
  // One member gets an unknown name, the other an unknown shelf. Both spots come back empty, and
  // the other members keep their places instead of moving up.
  Save().team.Value[1].memberName = "a_toy_of_yesterday";
  Save().team.Value[3].shelfId = 7;
  OpenTeam();
  EXPECT_THAT(SavedNames(), ElementsAre(ToyName(0, 0), "", ToyName(0, 2), "", ToyName(0, 4)));
  EXPECT_FALSE(CanFight());

  // Between visits the toys stand on their shelves.
  const Node* shelf = Toy(0, 1)->node()->parent();
  Tap(Screen<TeamCombineScreen>().closeButton);
  RunFor(0.6f);
  EXPECT_FALSE(TeamCombiner::IsInProgress());
  EXPECT_EQ(Toy(0, 2)->node()->parent(), shelf);
  OpenTeam();
  EXPECT_EQ(Toy(0, 2)->node()->parent(), Team().Spots()[2]->modelSpot.get());
}

TEST_F(TeamBuildingTest, TheHintStaysAwayFromAWallWithNoToyToPick) {
  PrepareCollection(1, 2);
  OpenTeam();
  Tap(Screen<ShelvesTransitWidget>().rightButton);
  EXPECT_FALSE(RunUntil(IsHintShown, 6));
  Tap(Screen<ShelvesTransitWidget>().leftButton);
  EXPECT_TRUE(RunUntil(IsHintShown, 6));
}

TEST_F(TeamBuildingTest, TheHandOnTheTeamButtonLeadsThereAndFreesTheEggs) {
  PrepareCollection();
  Save().tutorials.Value.tapTeamShowed = false;
  PlayUntilScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  EXPECT_FALSE(Screen<ChoicePhaseScreen>().acceptButton->IsInteractable());
  PlayUntilScreen(TypeScreen::FOIL_PHASE_SCREEN);
  EXPECT_FALSE(ItemChooserLock::Get().IsDisabled);
}

TEST_F(TeamBuildingTest, OnlyASaveFromBeforeTheFightsGetsTheBadgeAndOnlyOnce) {
  // The saved flag decides: with level 2 reached, an unchecked save brings the badge. The launch
  // then sets the flag, so a later one passes over it.
  const auto relaunch = [&](bool wasChecked) {
    Save().globalLevel.Value = 2;
    Save().checkedForDataBeforeFightUpdate.Value = wasChecked;
    Save().SaveAll();
    RunFrames();
    Launch();
    return Save().fightWarningData.Value.isNeedToShow && Save().tutorials.Value.tapTeamShowed;
  };
  Launch();
  EXPECT_TRUE(Save().checkedForDataBeforeFightUpdate.Value);
  EXPECT_FALSE(relaunch(true));
  EXPECT_TRUE(relaunch(false));
  EXPECT_TRUE(Save().checkedForDataBeforeFightUpdate.Value);
}

TEST_F(TeamBuildingTest, FullStickeredWallsAndEveryArenaStayWithinTheFrameBudget) {
  PrepareCollection(20, 2);
  for (const auto& toy : Save().items.Value) Stick(toy.name, 5);
  Save().level.Value = SetAt(20).achieveLevel;
  SaveTeam();
  OpenTeam();
  Graphics& graphics = Service<Graphics>();
  graphics.OpenOffscreen(54, 96);
  const auto expectWithinBudget = [&] {
    graphics.Render();
    EXPECT_LE(graphics.stats().triangles, 80'000) << Save().fightLevel.Value.id;
    EXPECT_LE(graphics.stats().draws, 250) << Save().fightLevel.Value.id;
  };
  expectWithinBudget();
  // The load is sampled during the move from one wall to the next, when parts of both can be in
  // view.
  Tap(Screen<ShelvesTransitWidget>().rightButton);
  for (int i = 0; i < 3; ++i) {
    expectWithinBudget();
    RunFor(0.15f);
  }

  const FightData& data = Creator().fightData;
  for (size_t arena = 0; arena < data.fightLocations.size(); ++arena) {
    Save().fightLevel.Value.id = arena * data.changeLocationLevels;
    StartFight();
    expectWithinBudget();
    // A first loss would lead to the eggs. With the flag cleared, a win and a loss both end at the
    // team screen, from which the loop can start its next fight.
    Save().isFirstFightLose.Value = false;
    PlayUntilScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  }
}

}  // namespace
}  // namespace eggshelf
