#pragma once

#include "engine/scene/component.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

class Animator;
class ParticleSystem;

/// What the shooters share: a muzzle, a projectile, and a turn toward their last target.
class Shooter : public Component, public IShoot {
 public:
  float rotationSmooth = 10;
  Ref<Node> firePoint;
  Ref<ParticleSystem> shootFx;  // Optional.
  Template bulletTemplate;
  float bulletMoveDuration = 0.3f;
  Ref<Animator> animator;  // Gets the trigger "shoot". By default the one on this node.

  Node* FirePoint() const { return firePoint; }

  /// A shot does not wait for the turn.
  void SetTarget(Vec3 targetPoint) { targetRotation_ = AimAt(node(), targetPoint); }

 protected:
  void ShowShot();

  /// Sends a new projectile from the muzzle. It vanishes at the point, just after `onArrival`.
  void FireBullet(Vec3 point, Action onArrival = {});

 private:
  void Created() override;
  void Update() override;

  std::optional<Quat> targetRotation_;
};

}  // namespace eggshelf
