/*
 * Stages a fight behind a wipe, starts its turns after a countdown and, once the result is in,
 * handles the reward or defeat and the way back. LaunchFight runs FightCreating, which ends by
 * starting the fight behaviour; that reports through OnResult, and the buttons of the result
 * screens clear the teams and lead to CloseFight. The saved fight level ties the fights together:
 * its id chooses level, location and analytics tag, and it moves on only after a win. Location and
 * team nodes are hidden between fights and used again.
 */
#include "game/fights/fight_creator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/pointers.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "game/camera/eye.h"
#include "game/coins/curency_spawner.h"
#include "game/fights/fight_location.h"
#include "game/fights/fight_roster.h"
#include "game/fights/team_combiner.h"
#include "game/phases/choice/choice_phase.h"
#include "game/save/player_data.h"
#include "game/screens/fights/fight_counter_screen.h"
#include "game/screens/fights/fight_lose_screen.h"
#include "game/screens/fights/fight_screen.h"
#include "game/screens/fights/fight_transition_screen.h"
#include "game/screens/fights/fight_win_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

// Bounds the search for the next boss, which would not end if no level from here on, repeats
// included, were a boss.
constexpr int kMostStepsAhead = 20;
constexpr int kWinScore = 100;
constexpr int kPlainCoins = 25;
constexpr int kBoostedCoins = 35;

// Seconds.
constexpr float kFirstHintDelay = 0.5f;
constexpr float kStepCompleteDelay = 2;
constexpr float kBoostedCoinsDelay = 0.1f;
constexpr float kCloseDelay = 2;
constexpr float kProgressDelay = 2.5f;

// A reference into the save, so changes made through it alter the stored value; they still need a
// Save call.
saved::FightLevel& SavedFightLevel() { return PlayerData::Instance().fightLevel.Value; }

/// What the analytics call the next fight.
std::string Tag() { return std::to_string(SavedFightLevel().id + 1); }

// Keeps the order of the saved team, which becomes the order of players_.
std::vector<std::string> PlayerNames() {
  std::vector<std::string> names;
  for (const auto& member : PlayerData::Instance().team.Value) names.push_back(member.memberName);
  return names;
}

void GoToScreen(TypeScreen screen) { UIScreens::Instance().GoToScreen(screen); }

void CutTo(Camera* view) { Eye::Instance().DoCamera(view, 0, Ease::Linear, true); }

}  // namespace

void FightCreator::Setup() {
  Service<Lighting>().shadowDistance = standartShadowDistance;
  UIScreens& screens = UIScreens::Instance();
  fightTransitionScreen_ = screens.GetElement<FightTransitionScreen>();
  fightWinScreen_ = screens.GetElement<FightWinScreen>();
  fightWinScreen_->OnRewardComplete.Subscribe(this,
                                              &FightCreator::OnRewardCompleteWinScreenHandler);
  fightWinScreen_->OnNoThanksButtonClick.Subscribe(this,
                                                   &FightCreator::OnNoThanksClickWinScreenHandler);
  screens.GetElement<FightLoseScreen>()->OnOkButtonClick.Subscribe(
      this, &FightCreator::OnOkButonClickLoseScreenHandler);
  FightScreen* fightScreen = screens.GetElement<FightScreen>();
  fightScreen->OnCloseButtonClick.Subscribe(this, &FightCreator::CloseFight);
  fightScreen->OnFightButtonClick.Subscribe(this, &FightCreator::OnFightButtonClickHandler);
  // A fight starts by itself and is played to its end.
  fightScreen->OfferButtons(false);

  fightBehaviour->OnResult.Subscribe(this, &FightCreator::OnFightResultHandler);
  fightBehaviour->OnStartPlayerAttack.Subscribe(this, &FightCreator::OnStartPlayerAttackHandler);
  fightBehaviour->OnEndPlayerAttack.Subscribe(this, &FightCreator::OnEndPlayerAttackHandler);
  hint.Setup<TapDragFightTutorialScreen>(this, &saved::Tutorial::dragFightShowed,
                                         [this] { return !isPlayerAttacking_; });
  hint.aim = [this] { return AimHint(); };
}

void FightCreator::InitializeChoicePhase(ChoicePhase* choicePhase) { choicePhase_ = choicePhase; }

void FightCreator::LaunchFight() { StartSequence(FightCreating(SavedFightLevel().id)); }

// The order matters. ShowLocation needs the template that LoadLocationForLevel leaves in
// fightData, and SpawnTeams needs the models that the two loads before it have found and fetched.
// The view is cut to the arena before the wipe opens, and the turns start only after the
// countdown, when both teams exist.
Sequence FightCreator::FightCreating(int level) {
  defaultMoneyWin_ = fightData.GetFightLevel(level).moneyReward;
  co_await FadeInScreen();

  TeamCombiner::Instance().HideTeamEnvironment();
  co_await fightData.LoadLocationForLevel(level);
  Service<Lighting>().shadowDistance = fightingShadowDistance;
  ShowLocation();
  // Behind the closed wipe the arena and each team take a frame of their own, so that no frame
  // has to wait for all three.
  co_await NextFrame();
  co_await LoadEnemys();
  co_await LoadPlayers();
  co_await SpawnTeams(level);
  CutTo(view);
  co_await FadeOutScreen();

  GoToScreen(TypeScreen::FIGHT_SCREEN);
  co_await UIScreens::Instance().GetElement<FightCounterScreen>()->CountToStart();
  QuorKit::trackLevelExtraStarted(Tag());
  Log("level extra started :{}", Tag());
  OnFightButtonClickHandler();
  hint.SelectTutorialOnStart(kFirstHintDelay);
}

void FightCreator::ShowLocation() {
  // The same template means that the arena built for an earlier fight still fits, so it is only
  // shown again. With the default of ten levels to a location, ids 0 to 9 share one arena.
  if (lastLoadedLocation_ == fightData.loadedLocation) return activeFightLocation_->Show();
  if (activeFightLocation_) Destroy(activeFightLocation_->node());
  lastLoadedLocation_ = fightData.loadedLocation;
  activeFightLocation_ = Instantiate(*lastLoadedLocation_, node())->Get<FightLocation>();
}

// They are kept until they are beaten, so a lost fight is tried again against the same toys. A
// save whose toys are all gone from the open walls would be beaten before a turn, so it gets new
// ones, as a new fight does.
Sequence FightCreator::LoadEnemys() {
  saved::FightLevel& saved = SavedFightLevel();
  enemys_ = FindModels(saved.fighters);
  // This also holds for an empty list, so a save without fighters draws its first ones here.
  if (std::ranges::all_of(enemys_, [](const auto& enemy) { return enemy == nullptr; })) {
    saved.fighters = GetNewUseableEnemyNames(fightData.GetFightLevel(saved.id).fighterDatas.size());
    // Saved before the fight, so that the same enemies return even if the game is closed in the
    // middle of it.
    PlayerData::Instance().fightLevel.Save();
    enemys_ = FindModels(saved.fighters);
  }
  // There is no co_await in this function, so the choice above is made during the call itself, and
  // only the loading is left for the caller to await.
  return LoadModels(enemys_);
}

Sequence FightCreator::LoadPlayers() {
  players_ = FindModels(PlayerNames());
  return LoadModels(players_);
}

// Team 0 is the player's and takes its strength from the star table; team 1 is the enemy's and
// takes it from the level.
Sequence FightCreator::SpawnTeams(int level) {
  co_await fightData.LoadTeams();
  GenerateTeam(0)->InitializeTeam(players_, fightData.stars, fightData.playerStarsData);
  co_await NextFrame();
  GenerateTeam(1)->InitializeTeam(enemys_, fightData.stars, fightData.GetFightLevel(level));
  for (FightTeam* team : fightTeams_) team->InitializeHitFx(hitFx);
}

// Builds a team the first time it is asked for and returns the same one in later fights. A team is
// made only when its index is the next free one, so the first fight must ask for 0 before 1.
FightTeam* FightCreator::GenerateTeam(size_t teamIndex) {
  if (teamIndex == fightTeams_.size()) {
    Node* place = teamSpots[teamIndex % teamSpots.size()];
    fightTeams_.push_back(
        Instantiate(*fightData.loadedTeams.at(teamIndex), place)->Get<FightTeam>());
  }
  fightTeams_[teamIndex]->Show();
  return fightTeams_[teamIndex];
}

// Clears the current screen first and returns once the wipe has closed, so callers can swap the
// scene right after awaiting it.
Sequence FightCreator::FadeInScreen() {
  GoToScreen(TypeScreen::NONE);
  fightTransitionScreen_->Show(true);
  co_await fightTransitionScreen_->FadeIn();
}

Sequence FightCreator::FadeOutScreen() {
  co_await fightTransitionScreen_->FadeOut();
  fightTransitionScreen_->Hide(true);
}

void FightCreator::OnFightButtonClickHandler() {
  // The first call finds false, sets true and starts the turns; further calls find true and leave.
  // OnFightResultHandler clears the flag.
  if (std::exchange(isFighting_, true)) return;
  StartSequence(fightBehaviour->Process(fightTeams_.at(0), fightTeams_.at(1)));
}

void FightCreator::OnStartPlayerAttackHandler() { isPlayerAttacking_ = true; }

void FightCreator::OnEndPlayerAttackHandler() {
  isPlayerAttacking_ = false;
  hint.HideTutorial();
}

// While the player is attacking, a touch takes the hint away and lifting the finger asks for it
// again after a delay.
void FightCreator::Update() {
  if (!isPlayerAttacking_) return;
  const PrimaryPointer& finger = Service<Pointers>().primary();
  if (finger.pressed) hint.HideTutorial();
  if (finger.released) hint.ShowDelayTutorial();
}

// Points the hint from a random toy that may still attack to a random living enemy. Returns false
// when either side has none, as when every toy has had its attack.
bool FightCreator::AimHint() {
  FightSpotList useable = fightTeams_[0]->Living();
  std::erase_if(useable, [](const FightSpot* spot) { return !spot->CanHit; });
  FightSpotList targets = fightTeams_[1]->Living();
  if (useable.empty() || targets.empty()) return false;
  const Node* from = Random::Pick(useable)->node();
  const Node* to = Random::Pick(targets)->node();
  auto* hints = UIScreens::Instance().GetElement<TutorialsScreen>();
  hints->GetTutorialScreen<TapDragFightTutorialScreen>()->InitiliazePoints(from, to);
  return true;
}

void FightCreator::OnFightResultHandler(bool won) {
  // Cleared first, because CloseFight does nothing while the flag is set and the result screens
  // depend on it.
  isFighting_ = false;
  won ? OnWin() : OnLose();
}

void FightCreator::OnWin() {
  PlayerData& player = PlayerData::Instance();
  // Forgets an earlier defeat, so that closing after this win goes back to the team screen.
  isFirstLose_ = false;
  player.wasFirstWinFight.Value = true;
  player.wasFirstWinFight.Save();
  // Everything that reads the id must come before IncreaseLevel below: with id 4 the tag is "5",
  // and the widget must show the row of the fight just won.
  QuorKit::trackLevelExtraCompleted(Tag(), kWinScore);
  Log("level extra completed:{}", Tag());

  GoToScreen(TypeScreen::FIGHT_WIN_SCREEN);
  fightWinScreen_->UpdateMoneyReward(defaultMoneyWin_, true);
  int length = 0;
  const int step = CalculateCurrentWidgetStep(length);
  // The widget opens with only the steps before this fight done; the next call then completes this
  // fight's own step.
  fightWinScreen_->InitializeWidget(length, step - 1);
  fightWinScreen_->CompleteActiveStep(kStepCompleteDelay);
  player.fightLevel.Value.IncreaseLevel();
  player.fightLevel.Save();
}

// The level id and the saved enemies stay as they are, so the next launch repeats this fight.
void FightCreator::OnLose() {
  QuorKit::trackLevelExtraFailed(Tag(), 0);
  Log("level extra failed:{}", Tag());
  GoToScreen(TypeScreen::FIGHT_LOSE_SCREEN);
  // Kept as a copy, since the OK button clears the saved flag while the closing sequence, which
  // needs the answer, is still running.
  isFirstLose_ = PlayerData::Instance().isFirstFightLose.Value;
}

void FightCreator::OnRewardCompleteWinScreenHandler() {
  // With the defaults this is 3 * 15 = 45.
  const int amount = moneyRewardBoost * defaultMoneyWin_;
  AcceptReward(amount, "fight_win_rewarded");
  fightWinScreen_->UpdateMoneyReward(amount, false);
  tween::DelayedCall(this, kBoostedCoinsDelay, [this, amount] { Pay(amount, kBoostedCoins); });
}

void FightCreator::OnNoThanksClickWinScreenHandler() {
  AcceptReward(defaultMoneyWin_, "fight_win_no_thanks");
  Pay(defaultMoneyWin_, kPlainCoins);
}

// Shared by both buttons of the win screen. It must run before Pay, so that the balance sent to
// the analytics is the one without this reward.
void FightCreator::AcceptReward(int amount, const char* source) {
  ClearTeams();
  const int money = PlayerData::Instance().money.Value;
  QuorKit::trackEvent("soft_income", amount, money, source);
  Log("soft_income: {}/{}/{}", amount, money, source);
  // The closing waits, which leaves the win screen up while the coins set off from it.
  tween::DelayedCall(this, kCloseDelay, [this] { CloseFight(); });
  TeamCombiner::Instance().UpdateFightProgress(kProgressDelay);
}

// Hands over the balance to arrive at, not the gain: 100 in hand and a reward of 45 give 145. The
// coin count is only for show and does not change the sum.
void FightCreator::Pay(int amount, int coinCount) {
  CurencySpawner::Instance().SpawnCoinsToStash(CurrencyType::FortuneWheel,
                                               fightWinScreen_->MoneyRT(), coinCount,
                                               PlayerData::Instance().money.Value + amount);
}

void FightCreator::OnOkButonClickLoseScreenHandler() {
  ClearTeams();
  CloseFight();
  PlayerData::Instance().isFirstFightLose.Value = false;
  PlayerData::Instance().isFirstFightLose.Save();
}

void FightCreator::ClearTeams() {
  for (FightTeam* team : fightTeams_) team->ClearTeam();
}

// Ignored during the turns and while an earlier closing still runs, so a second tap cannot start
// another wipe.
void FightCreator::CloseFight() {
  if (!isFighting_ && !closing_.IsRunning()) closing_ = StartSequence(DelayedHideToShelves());
}

// Puts the arena and teams away while the wipe is closed. They are hidden, not destroyed, so that
// ShowLocation and GenerateTeam can bring them back.
Sequence FightCreator::DelayedHideToShelves() {
  co_await FadeInScreen();
  Service<Lighting>().shadowDistance = standartShadowDistance;
  activeFightLocation_->Hide();
  for (FightTeam* team : fightTeams_) team->Hide();

  // After the first defeat the player is sent to the eggs, where the better toys are.
  if (TeamCombiner& combiner = TeamCombiner::Instance(); isFirstLose_) {
    combiner.ImmediateCloseAfterFight();
  } else {
    CutTo(combiner.ViewCamera());
    combiner.ShowTeamEnvironment();
    GoToScreen(TypeScreen::TEAM_COMBINE_SCREEN);
  }
  co_await FadeOutScreen();
}

// Counts back to the boss before this fight and forward to the next one. With bosses at ids 4 and
// 9, id 6 gives current 2 and ahead 3, so the row is 5 long: ids 5 to 9, with 6 in second place.
int FightCreator::CalculateCurrentWidgetStep(int& widgetLength) const {
  const int id = SavedFightLevel().id;
  // The check against id keeps the index from going below 0: in the first row there is no boss
  // behind, and id 2 gives 3.
  int current = 1;
  while (current <= id && !fightData.GetFightLevel(id - current).isBoss) ++current;
  // Starts at the fight itself, so a boss fight has 0 ahead and is the last step of its row.
  int ahead = 0;
  while (ahead < kMostStepsAhead && !fightData.GetFightLevel(id + ahead).isBoss) ++ahead;
  widgetLength = current + ahead;
  Log("length: {}\ncurrent: {}", widgetLength, current);
  return current;
}

}  // namespace eggshelf
