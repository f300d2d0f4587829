/*
 * Carries a fly along its path from a random starting distance and at a random tilt. Killing it
 * halts the movement, animation, trail and collisions, and then calls `OnKill`.
 */
#include "game/tools/frogs/fly.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"

namespace eggshelf {

void Fly::Created() { collider_ = node()->Get<SphereCollider>(); }

void Fly::Started() {
  constexpr float kLongestHeadStart = 3;
  currentDistance_ = Random::Range(0.f, kLongestHeadStart);
  pathSpot->SetLocalEuler(kForward * Random::Range(-maxAngleOffset, maxAngleOffset));
  StartSequence(DelayedPoopFx());
}

Sequence Fly::DelayedPoopFx() {
  co_await Seconds(Random::Value());
  // The fly may be killed during the wait, and the effect must not start after that.
  if (!isKilled_) poopFx->Play();
}

void Fly::Update() {
  if (isKilled_) return;
  // In the fly's own space, which holds good while that is scaled to nothing.
  const Quat tilt = pathSpot->localRotation();
  // The collider's centre moves, not the node, and the body takes the same point so that hits
  // match what is seen.
  collider_->center = pathSpot->localPosition() + tilt * vertexPath.PointAt(currentDistance_);
  body->SetLocalPosition(collider_->center);
  body->SetLocalRotation(tilt * vertexPath.RotationAt(currentDistance_));
  currentDistance_ += Time::Delta() * moveSpeed;
}

void Fly::Kill() {
  // Sets the flag and tests its old value in one step, so a second call does nothing.
  if (std::exchange(isKilled_, true)) return;
  animator->speed = 0;
  collider_->SetEnabled(false);
  poopFx->Stop();
  trail->SetEnabled(false);
  OnKill();
}

}  // namespace eggshelf
