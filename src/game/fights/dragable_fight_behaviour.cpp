/*
 * Runs the player's attack turn, in which each living toy may strike once. DraggFight loops over
 * finger input until either the toys or the targets run out. A toy attacks by being dragged onto
 * an enemy, or by a tap on it and then a press on the enemy. Both ways end in LetGo, which calls
 * Attack and resets the marks and highlights. The handlers share grabbed_, marked_ and the two
 * team lists, which shrink as the turn goes on.
 */
#include "game/fights/dragable_fight_behaviour.h"

#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/camera/eye.h"
#include "game/fights/fight_spot_aim.h"
#include "game/fights/nearest.h"

namespace eggshelf {
namespace {

const PrimaryPointer& Finger() { return Service<Pointers>().primary(); }

void Remove(FightSpotList& team, const FightSpot* leaver) {
  std::erase_if(team, [leaver](const FightSpot* spot) { return spot == leaver; });
}

}  // namespace

void DragableFightBehaviour::Prepare() {
  if (!fightSpotAim_)
    fightSpotAim_ = Instantiate(fightSpotAimTemplate, node())->Get<FightSpotAim>();
  fightSpotAim_->Hide();
  OnStartFightProcess();
}

Sequence DragableFightBehaviour::TurnOfTeamA() {
  for (FightSpot* spot : teamA->FightSpots()) spot->CanHit = !spot->IsDead();
  OnStartPlayerAttackFight();
  co_await DraggFight(teamA->Living(), teamB->Living());
  OnEndPlayerAttackFight();
}

Sequence DragableFightBehaviour::DraggFight(FightSpotList team1, FightSpotList team2) {
  useableTeam_ = team1;
  targetTeam_ = team2;
  // Targets are judged by the damage already dealt out to them this turn, starting from their
  // present HP.
  for (const FightSpot* target : targetTeam_) expectedHP_[target] = target->CurrentHP();
  HightLightUseableTeam(useableTeam_);

  while (!useableTeam_.empty() && !targetTeam_.empty()) {
    bool hasAttacked = Finger().pressed && OnPress();
    if (Finger().held && grabbed_) OnHold();
    // An attack made on the press has emptied grabbed_, so this step is skipped and cannot
    // overwrite hasAttacked.
    if (Finger().released && grabbed_) hasAttacked = OnRelease();
    // Input is not read during the pause after a hit. The pause is dropped when no target is left,
    // as the one between teams follows.
    co_await Seconds(hasAttacked && !targetTeam_.empty() ? delayBetweenHits : 0);
  }
  StopHightLightTeam(useableTeam_);
  co_await Seconds(delayBetweenTeams);
}

bool DragableFightBehaviour::OnPress() {
  const std::optional<Vec3> point = PointUnderFinger();
  if (!point) return false;
  // A toy that is grabbed already was tapped, and this press says what it is to do.
  if (grabbed_ && LetGo(CheckForClosestSpot(targetTeam_, *point))) return true;
  // If the press missed every enemy, LetGo has already freed the old toy, so the same press can
  // pick up another.
  if (FightSpot* spot = CheckForGrabSpot(useableTeam_)) Grab(spot);
  return false;
}

void DragableFightBehaviour::OnHold() {
  if (pressTime_ >= pressIndicator) fightSpotAim_->Show(grabbed_->node()->position());
  pressTime_ += Time::Delta();
  const std::optional<Vec3> point = PointUnderFinger();
  // With nothing under the finger the last mark stays, and a release would still attack it.
  if (!point) return;
  Mark(CheckForClosestSpot(targetTeam_, *point));
  fightSpotAim_->targetPosition = marked_ ? marked_->node()->position() : *point;
  marked_ ? fightSpotAim_->OnAttackPos() : fightSpotAim_->OnStandartPos();
}

// A short press with nothing marked keeps the toy grabbed, so the next press can choose its
// target. A longer one without a target lets the toy go and does not count as an attack.
bool DragableFightBehaviour::OnRelease() {
  fightSpotAim_->Hide();
  // A flick that has reached an enemy is a drag, however short it was.
  return (pressTime_ > pressIndicator || marked_) && LetGo(marked_);
}

void DragableFightBehaviour::Grab(FightSpot* spot) {
  grabbed_ = spot;
  pressTime_ = 0;
  StopHightLightTeam(useableTeam_);
  HightLightTargetTeam(targetTeam_);
  spot->Grab();
}

bool DragableFightBehaviour::LetGo(FightSpot* target) {
  // This must come before Attack, which may drop the target from the list and leave its highlight
  // on. The toys are lit again only after Attack, so that the one just used stays dark.
  StopHightLightTeam(targetTeam_);
  FightSpot* spot = std::exchange(grabbed_, nullptr).get();
  spot->UnGrab();
  if (target) Attack(spot, target);
  Mark(nullptr);
  HightLightUseableTeam(useableTeam_);
  return target;
}

void DragableFightBehaviour::Attack(FightSpot* attacker, FightSpot* target) {
  target->SetAsUnchecked();
  attacker->Hit(target);
  attacker->CanHit = false;
  Remove(useableTeam_, attacker);
  // A target leaves the list once the damage dealt out covers its HP. With 10 HP and hits of 6,
  // the first leaves 4 and the second -2, which removes it.
  if ((expectedHP_[target] -= attacker->Damage()) <= 0) Remove(targetTeam_, target);
}

void DragableFightBehaviour::Mark(FightSpot* target) {
  if (marked_ && marked_.get() != target) marked_->UnchekFutureHP();
  marked_ = target;
  // A target may be marked only while a toy is grabbed, since the forecast uses that toy's damage.
  // Clearing the mark needs no toy.
  if (target) target->CheckForFutureHP(grabbed_->Damage());
}

std::optional<Vec3> DragableFightBehaviour::PointUnderFinger() const {
  const Ray ray = Eye::Instance().RayThrough(Finger().position);
  const auto hit = physics::Raycast(ray, physics::kUnlimited, layerMask);
  return hit ? std::optional(hit->point) : std::nullopt;
}

FightSpot* DragableFightBehaviour::CheckForGrabSpot(const FightSpotList& teamToGrab) const {
  const std::optional<Vec3> point = PointUnderFinger();
  return point ? CheckForClosestSpot(teamToGrab, *point) : nullptr;
}

FightSpot* DragableFightBehaviour::CheckForClosestSpot(const FightSpotList& teamToGrab,
                                                       Vec3 pos) const {
  // The same distance is passed for picking a toy and for picking an enemy, so tuning it affects
  // both.
  return Nearest(teamToGrab, pos, distanceToGrabSpot,
                 [](const FightSpot& spot) { return spot.node()->position(); });
}

void DragableFightBehaviour::HightLightUseableTeam(const FightSpotList& team) {
  for (FightSpot* spot : team) spot->HighlightAsUseable();
}

void DragableFightBehaviour::HightLightTargetTeam(const FightSpotList& team) {
  for (FightSpot* spot : team) spot->HighlightAsTarget();
}

void DragableFightBehaviour::StopHightLightTeam(const FightSpotList& team) {
  for (FightSpot* spot : team) spot->StopHighlight();
}

}  // namespace eggshelf
