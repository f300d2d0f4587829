/*
 * Plays fights in a running game, either through the screens with a robot that taps and drags, or
 * by running a fight sequence directly on the two real teams. The first way follows the player
 * from the team screen to the arena and on to the win or lose screen, with fighters of known
 * strength. The second needs StageTeams first, since it takes over the arena's teams and must find
 * no other fight directing them. Both read the outcome from the spots, the screens, the save or
 * the results raised.
 */
#include "support/fights_test.h"

#include "content/catalogue/catalogue.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fights/dragable_fight_behaviour.h"
#include "game/fights/fight_roster.h"
#include "game/fights/fighter_display_info.h"
#include "game/save/game_stash.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/fights/fight_lose_screen.h"
#include "game/screens/fights/fight_screen.h"
#include "game/screens/fights/fight_win_screen.h"
#include "game/screens/fights/team_combine_screen.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;

class FightTest : public FightsTest {
 protected:
  static FightSpot& Mine(int i) { return *Creator().fightTeams()[0]->FightSpots().at(i); }
  static FightSpot& Rival(int i) { return *Creator().fightTeams()[1]->FightSpots().at(i); }
  static Vec2 On(const FightSpot& spot) { return Robot::ScreenPoint(spot.node()->position()); }

  /// Every toy of the player's has 30 hit points and takes 10.
  void OpenAgainst(StarData rival) {
    PrepareCollection();
    SaveTeam();
    FightData& data = Creator().fightData;
    // Three equal entries, so a toy's star makes no difference to its strength here.
    data.playerStarsData.starDatas.assign(3, {30, 10});
    for (FightLevel& level : data.fightLevels) level.fighterDatas.assign(5, {.starData = rival});
    OpenTeam();
  }
  void Drag(Vec2 from, Vec2 to) { Do(robot().Drag(from, to, 0.2f)); }
  void FightUntil(TypeScreen result) {
    StartFight();
    PlayUntilScreen(result);
  }

  /// Has two teams fight by themselves, out of the game's flow. Gives the results raised.
  std::vector<bool> FightAutomatically(const std::vector<int>& stars, const FightLevel& level) {
    const ModelInfos& toys = SetAt(0).modelInfos;
    ModelInfos team;
    for (const int star : stars) {
      // The star is set on a copy, because the set's own toys also serve as the rivals below.
      team.push_back(toys[0]->Copy());
      team.back()->fightStar = star;
    }
    const FightData& data = Creator().fightData;
    const auto& teams = Creator().fightTeams();
    teams[0]->InitializeTeam(team, data.stars, data.playerStarsData);
    teams[1]->InitializeTeam(toys, data.stars, level);

    std::vector<bool> results;
    auto* behaviour = CreateNode("Automatic")->Add<StandartFightBehaviour>();
    behaviour->delayBetweenHits = delayBetweenHits;
    behaviour->delayBetweenTeams = 0;
    // The handler writes to a local by reference, so the behaviour must be destroyed before this
    // function returns.
    behaviour->OnResult.Subscribe(behaviour, [&](bool won) { results.push_back(won); });
    const SequenceHandle fight = behaviour->StartSequence(behaviour->Process(teams[0], teams[1]));
    // Waits for the end of the sequence and not for the first result, so that a second result
    // would still be recorded.
    EXPECT_TRUE(RunUntil([&] { return fight.IsDone(); }, 120));
    Destroy(behaviour->node());
    return results;
  }
  /// The real teams in their arena, with nobody running a fight.
  void StageTeams() {
    PrepareCollection();
    SaveTeam();
    OpenTeam();
    StartFight();
    Creator().StopSequences();
  }

  float delayBetweenHits = 0.28f;
};

TEST_F(FightTest, EachToyAttacksOnceATurnByADragOrByTwoTaps) {
  OpenAgainst({40, 4});
  StartFight();
  EXPECT_FALSE(Screen<FightScreen>().closeButton->node()->IsActiveInHierarchy());
  EXPECT_FALSE(Screen<FightScreen>().fightButton->node()->IsActiveInHierarchy());
  EXPECT_TRUE(RunUntil([] { return Creator().hint.isTutorialActive(); }, 1));
  const Vec2 nowhere{540, 1850};

  // Neither a drag into the void nor a toy put down again spends a hit.
  Drag(On(Mine(0)), nowhere);
  // The tap on the void puts the picked toy down, so the tap on the enemy that follows finds no
  // attacker.
  for (const Vec2& point : {On(Mine(0)), nowhere, On(Rival(0))}) Do(robot().Tap(point));
  EXPECT_TRUE(Mine(0).CanHit);

  // The bar shows what the aimed hit would take, and only while it is aimed.
  Do(robot().Press(On(Mine(0))));
  // The aim passes over enemy 1 before it settles on enemy 3, so the preview on enemy 1 has to be
  // cleared again. On enemy 3 it shows 10 of 40 hit points, or 0.25.
  for (const int rival : {1, 3}) {
    Do(robot().Slide(On(Rival(rival)), 0.1f));
    RunFor(0.3f);
  }
  EXPECT_EQ(Rival(1).fighterDisplayInfo->damageImage->fillAmount, 0);
  EXPECT_FLOAT_EQ(Rival(3).fighterDisplayInfo->damageImage->fillAmount, 0.25f);
  Do(robot().Release());
  RunFor(1.2f);
  EXPECT_FLOAT_EQ(Rival(3).fighterDisplayInfo->hpImage->fillAmount, 0.75f);
  EXPECT_EQ(Rival(3).fighterDisplayInfo->hpLabel->text, "40/40");

  // Toy 0 has spent its hit, so this second drag must change nothing. Enemy 3 has already been
  // struck, which is why toy 3 goes for enemy 0 below: each enemy then takes one hit, 40 - 10 =
  // 30.
  Drag(On(Mine(0)), On(Rival(3)));
  for (int i = 1; i < 5; ++i) {
    Do(robot().Tap(On(Mine(i))));
    Do(robot().Tap(On(Rival(i == 3 ? 0 : i))));
    RunFor(1);
  }
  // Toy 0 may hit again only after the enemies' turn, in which each toy loses 4 of its 30 hit
  // points.
  ASSERT_TRUE(RunUntil([] { return Mine(0).CanHit; }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Rival(i).CurrentHP(), 30) << i;
    EXPECT_EQ(Mine(i).CurrentHP(), 26) << i;
  }
}

TEST_F(FightTest, TwoHitsOnTheirWayToTheLastEnemyEndTheTurn) {
  OpenAgainst({20, 1});
  Creator().fightData.fightLevels[0].fighterDatas.resize(1);
  StartFight();
  // Toy 1's blow is held back, so toy 2 attacks while it is still pending. It takes both, 10 + 10,
  // to use up the enemy's 20 hit points, and the win must come although three toys have not
  // attacked.
  Mine(1).delayToHit = 3;
  for (const int i : {1, 2}) {
    Drag(On(Mine(i)), On(Rival(0)));
    RunFor(0.2f);
  }
  AwaitScreen(TypeScreen::FIGHT_WIN_SCREEN);
}

TEST_F(FightTest, AWinPaysOnceOrThreefoldAndClimbsTheLadder) {
  OpenAgainst({10, 1});
  GameStash::Get().isAdsOff = false;
  FightWinScreen& screen = Screen<FightWinScreen>();
  FightUntil(TypeScreen::FIGHT_WIN_SCREEN);
  EXPECT_EQ(Save().fightLevel.Value.id, 1);
  EXPECT_TRUE(Save().fightLevel.Value.fighters.empty());
  EXPECT_TRUE(Save().wasFirstWinFight.Value);
  EXPECT_THAT(messages, Contains("level extra completed:1"));
  EXPECT_EQ(screen.moneyRewardText->text, "+0");
  RunFor(1.5f);
  EXPECT_EQ(screen.moneyRewardText->text, "+15");
  Tap(screen.adsMediator->noThanks);
  AwaitScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  EXPECT_EQ(Save().money.Value, 15);

  FightUntil(TypeScreen::FIGHT_WIN_SCREEN);
  RunFor(1);
  // Taking the offer pays 3 * 15 = 45, which together with the 15 from the first win makes 60.
  Tap(screen.adsMediator->takeOffer);
  AwaitScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  EXPECT_EQ(screen.moneyRewardText->text, "+45");
  EXPECT_EQ(Save().money.Value, 60);
  EXPECT_THAT(messages, Contains("soft_income: 45/15/fight_win_rewarded"));
}

TEST_F(FightTest, TheFirstLossLeadsToTheEggsAndLaterOnesToTheTeamAgainstTheSameEnemies) {
  OpenAgainst({100, 30});
  FightLoseScreen& screen = Screen<FightLoseScreen>();
  FightUntil(TypeScreen::FIGHT_LOSE_SCREEN);
  const std::vector<std::string> enemies = Save().fightLevel.Value.fighters;
  EXPECT_FALSE(Robot::CanTap(screen.pointerDetecter->node()));
  Tap(screen.okButton);
  AwaitScreen(TypeScreen::CHOICE_PHASE_SCREEN);
  EXPECT_FALSE(TeamCombiner::IsInProgress());

  OpenTeam();
  FightUntil(TypeScreen::FIGHT_LOSE_SCREEN);
  // After the first loss the two ways out change places: before, the button could be tapped and
  // the pointer area could not.
  EXPECT_FALSE(Robot::CanTap(screen.okButton->node()));
  Tap(screen.pointerDetecter);
  AwaitScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  EXPECT_EQ(Save().fightLevel.Value.id, 0);
  EXPECT_EQ(Save().fightLevel.Value.fighters, enemies);
  EXPECT_EQ(Save().money.Value, 0);
}

TEST_F(FightTest, ASavedFightAgainstToysThatAreNoLongerToBeHadDrawsNewEnemies) {
  OpenAgainst({10, 1});
  // These names match no toy, so a full team of five is drawn and its names replace them in the
  // save.
  Save().fightLevel.Value.fighters = {"Gone", "Long gone"};
  StartFight();
  EXPECT_EQ(Creator().fightTeams()[1]->Living().size(), 5);
  EXPECT_THAT(FindModels(Save().fightLevel.Value.fighters),
              AllOf(testing::SizeIs(5), Each(testing::NotNull())));
}

TEST_F(FightTest, EnemiesAreUnownedToysOfTheUnlockedWallsAndThenOwnedOnes) {
  PrepareCollection(9);
  Load();
  std::vector<std::string> unowned;
  for (int toy = 0; toy < 5; ++toy) unowned.push_back(ToyName(9, toy));
  EXPECT_THAT(GetNewUseableEnemyNames(5), testing::UnorderedElementsAreArray(unowned));
  // Now only the fifth toy of the set is unowned. It must be among the names, and owned toys fill
  // the other four places.
  Own(9, 4);
  EXPECT_THAT(GetNewUseableEnemyNames(5), AllOf(testing::SizeIs(5), Contains(unowned.back())));
  Own(9, 5);
  EXPECT_THAT(FindModels(GetNewUseableEnemyNames(5)),
              AllOf(testing::SizeIs(5), Each(testing::NotNull())));
}

TEST_F(FightTest, TheLadderRepeatsItsEndAndTheWidgetShowsTheWayFromBossToBoss) {
  Prepare();
  FightData& data = Creator().fightData;
  data.repeatStartIndex = 10;
  data.fightLevels.assign(15, {});
  data.fightLevels[4].isBoss = data.fightLevels[9].isBoss = true;
  // Ids past the end cycle through the last 15 - 10 = 5 levels: 23 gives 10 + (23 - 10) % 5 = 13.
  for (const auto& [id, index] : {std::pair{9, 9}, {14, 14}, {15, 10}, {23, 13}}) {
    EXPECT_EQ(&data.GetFightLevel(id), &data.fightLevels[index]) << id;
  }
  // Steps count from the last boss passed: id 5 is the first after boss 4, and id 16 is 16 - 9 = 7
  // steps past boss 9.
  for (const auto& [id, step, length] : {std::tuple{0, 1, 5}, {5, 1, 5}, {9, 5, 5}, {16, 7, 27}}) {
    Save().fightLevel.Value.id = id;
    int widgetLength = 0;
    EXPECT_EQ(Creator().CalculateCurrentWidgetStep(widgetLength), step) << id;
    EXPECT_EQ(widgetLength, length) << id;
  }
}

TEST_F(FightTest, AnAutomaticFightRaisesOneResultHoweverLateItsHitsLand) {
  StageTeams();
  const auto rivals = [](StarData each) {
    return FightLevel{.fighterDatas = std::vector<FighterData>(5, {.starData = each})};
  };
  // The delay varies how many hits are still on their way when the last fighter falls; one result
  // must come of it each time.
  for (const float delay : {0.f, 0.1f, 1.f}) {
    delayBetweenHits = delay;
    EXPECT_THAT(FightAutomatically({0, 0, 0, 0, 0}, rivals({10, 1})), ElementsAre(true)) << delay;
    EXPECT_THAT(FightAutomatically({0}, rivals({50, 30})), ElementsAre(false)) << delay;
  }
  // A side without fighters loses: no enemies means a win, no toys of one's own a loss.
  EXPECT_THAT(FightAutomatically({0}, {.fighterDatas = {}}), ElementsAre(true));
  EXPECT_THAT(FightAutomatically({}, rivals({1, 1})), ElementsAre(false));
}

TEST_F(FightTest, AFighterFallsOnceAndIsWholeAgainForTheNextFight) {
  StageTeams();
  FightSpot& spot = Mine(0);
  const Vec3 home = spot.stand->position();
  int blows = 0;
  spot.OnDamage.Subscribe(&spot, [&] { ++blows; });
  spot.TakeDamage(spot.CurrentHP(), kRight);
  RunFor(0.2f);
  // The spot is dead already, so this blow must not raise OnDamage a second time.
  spot.TakeDamage(5, kRight);
  EXPECT_TRUE(spot.IsDead());
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(FightBehaviour::FindTarget(0, Creator().fightTeams()[0]->FightSpots()), &Mine(1));
  RunFor(1.5f);
  EXPECT_LT(spot.stand->position().y, -5);

  const FightData& data = Creator().fightData;
  const float barHeight = spot.fighterDisplayInfo->node()->position().y;
  // The boss's larger scale lifts the bar. The ordinary fighter that follows in the same spot must
  // inherit neither that height nor the fallen stand.
  const FighterData boss{.starData = {90, 9}, .isBoss = true, .scaleMultiplier = 1.5f};
  spot.InitializeFighter(SetAt(0).modelInfos[0], data.stars, boss);
  EXPECT_GT(spot.fighterDisplayInfo->node()->position().y, barHeight + 1);
  spot.InitializeFighter(SetAt(0).modelInfos[0], data.stars, data.playerStarsData);
  RunFor(0.5f);
  EXPECT_FALSE(spot.Model()->IsKilled());
  EXPECT_THAT(spot.stand->position(), IsNear(home));
  EXPECT_FLOAT_EQ(spot.fighterDisplayInfo->node()->position().y, barHeight);
}

// With no aiming at all, which is the least that a child will manage.
TEST_F(FightTest, AFirstTeamStartsTheLadderAndOnlyBetterToysClimbIt) {
  StageTeams();
  const std::vector<FightLevel>& ladder = Creator().fightData.fightLevels;
  ASSERT_GE(ladder.size(), 20);
  const auto wins = [&](const std::vector<int>& stars, size_t id) -> bool {
    return FightAutomatically(stars, ladder[id]).at(0);
  };
  std::vector<int> team(5, 0);
  for (size_t id = 0; id < 4; ++id) EXPECT_TRUE(wins(team, id)) << id;
  const std::pair<size_t, std::vector<int>> bosses[] = {
      {4, {1, 1, 1, 1, 1}}, {9, {1, 1, 2, 1, 2}}, {14, {1, 2, 2, 2, 2}}};
  for (const auto& [id, better] : bosses) {
    // The exchange hands the old team to the fight and leaves the better one in its place. Boss 4,
    // for example, must beat five toys of star 0 and lose to five of star 1, which in turn must
    // lose to boss 9.
    EXPECT_FALSE(wins(std::exchange(team, better), id)) << id;
    EXPECT_TRUE(wins(team, id)) << id;
  }
  for (size_t id = 15; id < ladder.size(); ++id) EXPECT_TRUE(wins(std::vector(5, 2), id)) << id;

  int goldOnFirstWall = 0;
  for (int set = 0; set < 10; ++set) {
    const SetLook& look = Service<Catalogue>().LookOf(SetAt(set).setType);
    goldOnFirstWall += std::ranges::count(look.toys, 2, &ToyLook::fightStar);
  }
  EXPECT_THAT(goldOnFirstWall, testing::AnyOf(1, 2));
}

}  // namespace
}  // namespace eggshelf
