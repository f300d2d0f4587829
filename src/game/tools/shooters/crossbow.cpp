/*
 * Passes one arrow from parent to parent: it grows in under the muzzle, flies under the level's
 * phase, and ends under the node it hit, so that it moves along with that. The reload is timed
 * from the shot, not from the landing.
 */
#include "game/tools/shooters/crossbow.h"

#include "engine/tween/tween.h"
#include "game/tools/shooters/trailed_shot.h"

namespace eggshelf {
namespace {

constexpr float kReloadSeconds = 0.3f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kTurnShare = 0.7f;  // Of the flight.

}  // namespace

void Crossbow::AddBullet() {
  Node* arrow = currentBulletTransform_ = Instantiate(bulletTemplate, firePoint);
  arrow->SetLocalScale(0);
  arrow->SetLocalEuler({0, 90, 0});
  tween::Scale(arrow, 1, kGrowSeconds);
}

Sequence Crossbow::DelayedAddBullet() {
  co_await Seconds(kReloadSeconds);
  AddBullet();
}

void Crossbow::Shoot(const RaycastHit& hit, Action OnKill) {
  // Taking the arrow out first makes a shot during the reload do nothing at all: no turn, no
  // effects and no `OnKill`.
  Node* arrow = std::exchange(currentBulletTransform_, {});
  if (!arrow) return;
  SetTarget(hit.point);
  ShowShot();
  arrow->SetParent(ShotParent(node()));
  arrow->Get<CrossbowArrow>()->ShowTrail();

  // The arrow makes the turn that the crossbow has yet to make.
  const Quat turn = FromToRotation(node()->forward(), Normalized(hit.point - node()->position()));
  // With the default flight of 0.3 seconds the turn takes 0.21, so the arrow is straight before it
  // sticks.
  tween::Rotate(arrow, turn * arrow->rotation(), kTurnShare * bulletMoveDuration)
      .Ease(Ease::OutSine);
  tween::Move(arrow, hit.point, bulletMoveDuration).OnComplete(this, [arrow, hit, OnKill] {
    arrow->SetParent(hit.node());
    arrow->Get<CrossbowArrow>()->HideTrail();
    if (OnKill) OnKill();
  });
  StartSequence(DelayedAddBullet());
}

}  // namespace eggshelf
