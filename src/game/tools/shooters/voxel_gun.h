#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class ParticleSystem;

/// A turret that swivels, pitches its barrel, recoils and lobs a spinning block.
class VoxelGun : public Component {
 public:
  float rotationSmooth = 10;
  Ref<Node> firePoint;
  Ref<ParticleSystem> shootFx;
  Template bulletTemplate;
  float bulletMoveDuration = 0.3f;

  /// The barrel. It is mounted back to front: its muzzle lies along its own -z.
  Ref<Node> trunk;
  float zOffset = 0;         // Its local z at the end of the recoil.
  float startZPosition = 0;  // And at rest.
  float zSlideDuration = 0;
  float zRestoreDuration = 0;
  float trunkAngleOffset = 0;  // Degrees that it aims below the target.

  float bulletRotationSpeed = 0;  // Seconds for each degree of the block's spin.
  float bulletParabolaHeight = 0;

  Node* FirePoint() const { return firePoint; }
  void SetTarget(Vec3 targetPoint);
  void Shoot(Vec3 targetPoint, Action onBulletArrived);

 private:
  void Created() override;
  void Update() override;

  void Recoil();
  Node* SpawnBlock() const;

  Quat gunTargetRotation_ = kNoRotation;
  Quat trunkTargetRotation_ = kNoRotation;
  Timeline shootSeq_;
  float startXRotation_ = 0;
};

}  // namespace eggshelf
