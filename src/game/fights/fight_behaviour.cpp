/*
 * Alternates turns between two teams until one has no living fighter, then reports the result
 * once. Process stores the teams, lets the subclass prepare and enters the loop, where team A's
 * turn belongs to the subclass and team B's goes through TeamFighting.
 */
#include "game/fights/fight_behaviour.h"

#include "engine/core/log.h"

namespace eggshelf {

Sequence FightBehaviour::Process(Ref<FightTeam> playerTeam, Ref<FightTeam> enemyTeam) {
  teamA = playerTeam;
  teamB = enemyTeam;
  Prepare();
  co_await Processing();
}

Sequence FightBehaviour::Processing() {
  const auto isOver = [this] { return teamA->IsAllDead() || teamB->IsAllDead(); };
  for (bool isTurnOfA = true; !isOver(); isTurnOfA = !isTurnOfA) {
    Log("---------------{}----------------", isTurnOfA ? "A -> B" : "B -> A");
    if (isTurnOfA) {
      co_await TurnOfTeamA();
    } else {
      co_await TeamFighting(teamB->FightSpots(), teamA->FightSpots());
    }
    // A turn ends while its last hits are still on their way, and one of them may decide it all.
    co_await Until([&] { return teamA->IsAtRest() && teamB->IsAtRest(); });
    if (!isOver()) co_await Seconds(delayBetweenTeams);
  }
  // Judged by team A alone: were both teams dead, it would count as a defeat.
  OnFightResult(!teamA->IsAllDead());
}

Sequence FightBehaviour::TeamFighting(FightSpotList team1, FightSpotList team2) {
  for (int i = 0; i < std::ssize(team1); ++i) {
    if (team1[i]->IsDead()) continue;
    if (FightSpot* target = FindTarget(i, team2)) {
      team1[i]->Hit(target);
      Log("{} -> {}", team1[i]->node()->name, target->node()->name);
    }
    co_await Seconds(delayBetweenHits);
  }
}

FightSpot* FightBehaviour::FindTarget(int index, const FightSpotList& targets) {
  for (size_t k = 0; k < targets.size(); ++k) {
    // Index 3 among 5 targets tries 3, 4, 0, 1, 2. An empty list skips the loop, so there is no
    // division by zero.
    FightSpot* candidate = targets[(index + k) % targets.size()];
    if (!candidate->IsDead()) return candidate;
  }
  return nullptr;
}

}  // namespace eggshelf
