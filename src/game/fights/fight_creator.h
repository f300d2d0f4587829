#pragma once

#include "game/fights/fight_behaviour.h"
#include "game/save/singleton.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ChoicePhase;
class FightLocation;
class FightTransitionScreen;
class FightWinScreen;

/// Stages the player's next fight behind a wipe, hears its result, pays the reward and goes back.
class FightCreator : public Singleton<FightCreator> {
 public:
  FightData fightData;
  std::vector<Ref<Node>> teamSpots;  ///< Where the teams stand.
  Ref<Camera> view;
  Ref<FightBehaviour> fightBehaviour;
  Ref<ParticleSystem> hitFx;
  int moneyRewardBoost = 3;  ///< The factor that an advertisement earns.
  float standartShadowDistance = 10;
  float fightingShadowDistance = 10;
  TutorialHint hint;

  /// The player's, then the enemy's; none before the first fight.
  const std::vector<Ref<FightTeam>>& fightTeams() const { return fightTeams_; }
  bool isPlayerAttacking() const { return isPlayerAttacking_; }

  void InitializeChoicePhase(ChoicePhase* choicePhase);
  void LaunchFight();
  /// Starts the turns. This and `CloseFight` do nothing while they run.
  void OnFightButtonClickHandler();
  void CloseFight();

  /// The place of the next fight, from 1, in the row that runs from after one boss to the next.
  int CalculateCurrentWidgetStep(int& widgetLength) const;

 private:
  void Setup() override;
  void Update() override;

  Sequence FightCreating(int level);
  void ShowLocation();
  Sequence LoadEnemys();
  Sequence LoadPlayers();
  Sequence SpawnTeams(int level);
  FightTeam* GenerateTeam(size_t teamIndex);
  Sequence FadeInScreen();
  Sequence FadeOutScreen();
  void OnStartPlayerAttackHandler();
  void OnEndPlayerAttackHandler();
  bool AimHint();

  void OnFightResultHandler(bool won);
  void OnWin();
  void OnLose();
  void OnRewardCompleteWinScreenHandler();
  void OnNoThanksClickWinScreenHandler();
  void AcceptReward(int amount, const char* source);
  void Pay(int amount, int coinCount);
  void OnOkButonClickLoseScreenHandler();
  void ClearTeams();
  Sequence DelayedHideToShelves();

  Ref<FightWinScreen> fightWinScreen_;
  Ref<FightTransitionScreen> fightTransitionScreen_;
  Ref<ChoicePhase> choicePhase_;

  std::shared_ptr<const Template> lastLoadedLocation_;
  Ref<FightLocation> activeFightLocation_;
  std::vector<Ref<FightTeam>> fightTeams_;
  ModelInfos enemys_, players_;  // By spot; null where one stays free.
  int defaultMoneyWin_ = 15;
  bool isFighting_ = false;
  bool isPlayerAttacking_ = false;
  bool isFirstLose_ = false;
  SequenceHandle closing_;
};

}  // namespace eggshelf
