#include "game/tools/frogs/frog.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/animator.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

void Frog::Created() {
  animator_ = node()->Get<Animator>();
  tongueParent_ = tongue->parent();
}

void Frog::Started() {
  tongueDefault_ = {tongue->localPosition(), tongue->localRotation()};
  targetRotation_ = node()->rotation();
  // In order, since y is negative for a frog that faces left.
  const Vec2 limits = targetRotation_.y * rotationLimitScale;
  rotationLimits_ = std::minmax({limits.x, limits.y});
}

void Frog::Update() {
  node()->SetRotation(EaseToward(node()->rotation(), targetRotation_, rotationSmooth));
}

void Frog::SetTarget(Vec3 targetPoint) {
  const Quat aim = AimAt(node(), targetPoint);
  const float y = std::clamp(aim.y, rotationLimits_.first, rotationLimits_.second);
  targetRotation_ = glm::normalize(Quat(aim.w, 0, y, 0));
}

void Frog::Shoot(Vec3 targetPoint, Ref<Node> eggPart, Action OnHit) {
  // There is one tongue: a shot that is still under way lands now, and its way back is cut short.
  flight_.Complete();
  tween::KillAll(tongue);
  SetTarget(targetPoint);
  animator_->SetTrigger("shoot");
  tongue->SetParent(ShotParent(node()));
  flight_ = tween::Move(tongue, targetPoint, tongueMoveDuration).OnComplete(this, [=, this] {
    if (OnHit) OnHit();
    Catch(eggPart);
    MoveTongueToDefault();
  });
}

void Frog::Catch(Node* eggPart) {
  // It may have begun to fall while the tongue was on its way.
  if (auto* body = eggPart->Get<RigidBody>()) body->isKinematic = true;
  eggPart->SetParent(tongue);
  tween::LocalMove(eggPart, kZero, scaleDownPartDuration);
  tween::Scale(eggPart, 0, scaleDownPartDuration).Ease(scalePartEase);
}

void Frog::MoveTongueToDefault() {
  tongue->SetParent(tongueParent_);
  tween::LocalMove(tongue, tongueDefault_.position, tongueHideDuration);
  tween::LocalRotate(tongue, tongueDefault_.rotation, tongueHideDuration);
}

}  // namespace eggshelf
