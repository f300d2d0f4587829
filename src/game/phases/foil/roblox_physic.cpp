/*
 * Collects the rigid bodies below its node once, then releases and blasts them one by one, with
 * vibration pulses alongside.
 */
#include "game/phases/foil/roblox_physic.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace eggshelf {

void RobloxPhysic::Created() {
  for (RigidBody* body : node()->GetAllInChildren<RigidBody>()) rbs_.push_back(body);
  pulses_.Begin(VibrationPalleteType::RobloxOpen);
}

Sequence RobloxPhysic::DelayedKill(Vec3 explosionPosition) {
  for (const Ref<RigidBody>& body : rbs_) {
    const Vec3 away = Normalized(body->node()->position() - explosionPosition);
    body->isKinematic = false;
    body->AddExplosionForce(explosionForce, explosionPosition, explosionRadius);
    body->AddTorque(away * torqueForce, ForceMode::Impulse);
    CheckForVibro();
    // Spreads the burst out: ten bodies take ten frames, and the pulses end after that.
    co_await NextFrame();
  }
  pulses_.End();
}

}  // namespace eggshelf
