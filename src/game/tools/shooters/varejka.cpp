/*
 * Throws the ball in hand and makes the next one only after that has landed. With the default
 * times a throw takes 0.1 seconds of delay, 0.3 of flight and 0.1 of reload, so a new ball appears
 * 0.5 seconds after the shot.
 */
#include "game/tools/shooters/varejka.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/tools/shooters/trailed_shot.h"

namespace eggshelf {
namespace {

constexpr float kReloadSeconds = 0.1f;
constexpr float kGrowSeconds = 0.1f;

}  // namespace

void Varejka::AddBullet(bool immediate) {
  Node* ball = Instantiate(bulletTemplate, firePoint);
  ball->SetLocalPosition(kZero);
  currentSnowball_ = ball->Get<Snowball>();
  // Only the body is scaled, so the ball's root keeps the scale of its template while the body
  // grows in.
  currentSnowball_->body->SetLocalScale(immediate ? kOne : kZero);
  if (!immediate) tween::Scale(currentSnowball_->body, 1, kGrowSeconds);
  const Vec3 scale = ball->localScale();
  Log("({:.2f}, {:.2f}, {:.2f})", scale.x, scale.y, scale.z);
}

void Varejka::Shoot(const RaycastHit& hit, Action OnKill) {
  Snowball* snowball = std::exchange(currentSnowball_, {});
  if (!snowball) return;
  SetTarget(hit.point);
  ShowShot();
  tween::Move(snowball->node(), hit.point, bulletMoveDuration)
      .Delay(shootDelay)
      .OnStart(this,
               [this, snowball] {
                 // The ball stays a child of the muzzle through the delay, so that it follows the
                 // hand as that turns toward the target.
                 snowball->node()->SetParent(ShotParent(node()));
                 snowball->ShowTrail();
               })
      .OnComplete(this, [this, snowball, OnKill] { Land(*snowball, OnKill); });
}

void Varejka::Land(Snowball& snowball, const Action& OnKill) {
  snowball.HideTrail();
  Destroy(snowball.node());
  if (OnKill) OnKill();
  tween::DelayedCall(this, kReloadSeconds, [this] { AddBullet(false); });
}

}  // namespace eggshelf
