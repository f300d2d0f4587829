/*
 * Sends rigid bodies flying in two ways that share Fling: CapsuleExploder pushes all the bodies it
 * gathered away from its own node once the time is reached, and CapsuleCell pushes its single body
 * away from whatever presses it.
 */
#include "game/phases/capsule/capsule_exploder.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace eggshelf {
namespace {

void Fling(RigidBody& body, const Node* awayFrom, float impulse) {
  // A kinematic body does not respond to forces, so this has to come before the impulse.
  body.isKinematic = false;
  const Vec3 direction = Normalized(body.node()->position() - awayFrom->position());
  body.AddForce(direction * impulse, ForceMode::Impulse);
}

}  // namespace

void CapsuleExploder::Created() {
  // Gathered once, at creation: bodies added below the node later are not flung.
  for (RigidBody* body : node()->GetAllInChildren<RigidBody>()) rbs_.push_back(body);
}

void CapsuleExploder::Execute(float time) {
  if (time < explodeTime) return;
  // Makes the explosion happen once, since Capsule skips a behaviour that has executed.
  isExecuted_ = true;
  for (const Ref<RigidBody>& body : rbs_) {
    Fling(*body, node(), forcePower);
    body->AddTorque(kLeft * torquePower, ForceMode::Impulse);
  }
}

void CapsuleCell::Created() {
  const Ref<RigidBody> body = node()->Get<RigidBody>();
  for (Collider* collider : node()->GetAll<Collider>()) {
    collider->OnTriggerEnter.Subscribe(this, [this, body](const Collider* other) {
      // The push is directed away from the pressing node, not from the shell's centre, and each
      // further entry pushes the cell again.
      if (other->node()->tag == "cellPress") Fling(*body, other->node(), forcePower);
    });
  }
}

}  // namespace eggshelf
