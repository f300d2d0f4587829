/*
 * Splits the aim between two nodes: the gun swivels and the trunk pitches, each easing every frame
 * toward its own target rotation. A shot sets those targets, restarts the recoil and lobs a block
 * without waiting for the turn. On arrival the block is destroyed before the callback runs.
 */
#include "game/tools/shooters/voxel_gun.h"

#include "engine/render/particle_system.h"
#include "engine/scene/random.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

void VoxelGun::Created() {
  startXRotation_ = node()->localEuler().x;
  // Starting from the present rotations keeps both nodes still until the first `SetTarget`.
  gunTargetRotation_ = node()->localRotation();
  trunkTargetRotation_ = trunk->localRotation();
}

void VoxelGun::Update() {
  node()->SetLocalRotation(EaseToward(node()->localRotation(), gunTargetRotation_, rotationSmooth));
  trunk->SetLocalRotation(EaseToward(trunk->localRotation(), trunkTargetRotation_, rotationSmooth));
}

void VoxelGun::SetTarget(Vec3 targetPoint) {
  const Vec3 aim = ToEuler(AimAt(node(), targetPoint));
  const Vec3 barrel = trunk->localEuler();
  gunTargetRotation_ = Euler(startXRotation_, aim.y, aim.z);
  // The pitch changes sign because the barrel is mounted back to front. An `aim.x` of 20 with an
  // offset of 5 gives -25.
  trunkTargetRotation_ = Euler(-aim.x - trunkAngleOffset, barrel.y, barrel.z);
}

namespace {

/// A block in flight tumbles at random: each turn about a new axis adds to the ones before.
void SpinFurther(Ref<Node> block, float turnSeconds) {
  // The random vector has length 1 and is read as degrees, so each call is a turn of about one
  // degree; at 0.01 seconds a turn that makes some 100 degrees a second.
  tween::LocalRotate(block, Random::Source().OnUnitSphere(), turnSeconds, Turn::AboutOwnAxes)
      .Ease(Ease::Linear)
      .OnComplete(block, [block, turnSeconds] { SpinFurther(block, turnSeconds); });
}

}  // namespace

void VoxelGun::Shoot(Vec3 targetPoint, Action onBulletArrived) {
  SetTarget(targetPoint);
  Recoil();
  shootFx->Play();
  Node* block = SpawnBlock();
  tween::Jump(block, targetPoint, bulletParabolaHeight, 1, bulletMoveDuration)
      .OnComplete(this, [block, onBulletArrived] {
        Destroy(block);
        if (onBulletArrived) onBulletArrived();
      });
}

void VoxelGun::Recoil() {
  // Finishing the old recoil first brings the trunk back to rest, so that quick shots do not start
  // from halfway.
  shootSeq_.Complete();
  shootSeq_ = Timeline(this)
                  .Append(tween::LocalMoveZ(trunk, zOffset, zSlideDuration))
                  .Append(tween::LocalMoveZ(trunk, startZPosition, zRestoreDuration));
}

Node* VoxelGun::SpawnBlock() const {
  Node* block = SpawnShot(node(), bulletTemplate, firePoint->position());
  block->SetRotation(LookRotation(Random::Source().OnUnitSphere()));
  // At zero a turn would take no time and start the next one at once, so zero means no spin.
  if (bulletRotationSpeed > 0) SpinFurther(block, bulletRotationSpeed);
  return block;
}

}  // namespace eggshelf
