#pragma once

#include <utility>

#include "engine/tween/tween.h"

namespace eggshelf {

class Animator;

/// Turns toward its prey, shoots its tongue at it and swallows it. Its node carries an animator,
/// which gets the trigger "shoot".
class Frog : public Component {
 public:
  float rotationSmooth = 10;  // Per second.
  /// How far it turns: factors of the y of the quaternion that it starts with.
  Vec2 rotationLimitScale{0.5f, 1.5f};
  Ref<Node> firePoint;
  Ref<Node> tongue;  // Its tip.
  float tongueMoveDuration = 0.15f;
  float tongueHideDuration = 0.15f;
  Ease scalePartEase = Ease::InQuad;
  float scaleDownPartDuration = 0.1f;

  Ref<Node> FirePoint() const { return firePoint; }

  /// Calls `OnHit` when the tongue gets to the point, and then carries `eggPart` off.
  void Shoot(Vec3 targetPoint, Ref<Node> eggPart, Action OnHit);
  void SetTarget(Vec3 targetPoint);
  void MoveTongueToDefault();

 private:
  void Created() override;
  void Started() override;
  void Update() override;

  void Catch(Node* eggPart);

  Ref<Animator> animator_;
  Ref<Node> tongueParent_;
  Pose tongueDefault_;
  Quat targetRotation_ = kNoRotation;
  std::pair<float, float> rotationLimits_;
  Tween flight_;
};

}  // namespace eggshelf
