#pragma once

#include "game/fights/fight_team.h"

namespace eggshelf {

/// Runs a fight from its first turn to its one result. Team A, the player's, begins; team B always
/// attacks by itself.
class FightBehaviour : public Component {
 public:
  Event<> OnStartProcess, OnStartPlayerAttack, OnEndPlayerAttack;
  Event<bool> OnResult;  ///< True when team A has won.

  float delayBetweenTeams = 1;    // seconds
  float delayBetweenHits = 0.1f;  // seconds

  Sequence Process(Ref<FightTeam> playerTeam, Ref<FightTeam> enemyTeam);

  /// The one opposite, else the next that lives; null when none does.
  static FightSpot* FindTarget(int index, const FightSpotList& targets);

 protected:
  /// Before the first turn.
  virtual void Prepare() {}
  virtual Sequence TurnOfTeamA() = 0;
  virtual void OnFightResult(bool result) { OnResult(result); }
  virtual void OnStartFightProcess() { OnStartProcess(); }
  virtual void OnStartPlayerAttackFight() { OnStartPlayerAttack(); }
  virtual void OnEndPlayerAttackFight() { OnEndPlayerAttack(); }
  /// Every living fighter of the first team attacks once, without waiting for the hit before.
  Sequence TeamFighting(FightSpotList team1, FightSpotList team2);

  Ref<FightTeam> teamA;
  Ref<FightTeam> teamB;

 private:
  Sequence Processing();
};

/// Both teams attack by themselves.
class StandartFightBehaviour : public FightBehaviour {
 private:
  Sequence TurnOfTeamA() override { return TeamFighting(teamA->FightSpots(), teamB->FightSpots()); }
};

}  // namespace eggshelf
