/*
 * Gives the shooters their turn, shot effects and bullet flight. A target is set once and then
 * eased toward in each later frame; it is not dropped on arrival, so the node keeps holding that
 * rotation. Before the first target the node is left as it stands.
 */
#include "game/tools/shooters/shooter.h"

#include "engine/render/particle_system.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"

namespace eggshelf {

void Shooter::Created() {
  if (!animator) animator = node()->Get<Animator>();
}

void Shooter::Update() {
  if (!targetRotation_) return;
  node()->SetRotation(EaseToward(node()->rotation(), *targetRotation_, rotationSmooth));
}

void Shooter::ShowShot() {
  animator->SetTrigger("shoot");
  if (shootFx) shootFx->Play();
}

void Shooter::FireBullet(Vec3 point, Action onArrival) {
  Node* bullet = SpawnShot(node(), bulletTemplate, firePoint->position());
  tween::Move(bullet, point, bulletMoveDuration).OnComplete(bullet, [bullet, onArrival] {
    if (onArrival) onArrival();
    Destroy(bullet);
  });
}

}  // namespace eggshelf
