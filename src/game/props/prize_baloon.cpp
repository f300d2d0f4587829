/*
 * Hangs a balloon on a dessert piece, then joins the two bodies and drives the balloon upwards at
 * a set velocity.
 */
#include "game/props/prize_baloon.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace eggshelf {

void PrizeBaloon::Attach(RigidBody* body, MaterialPtr color) {
  selectedBody_ = body;
  node()->parent()->SetParent(body->node());
  ballRenderer->SetSharedMaterial(std::move(color));
}

void PrizeBaloon::Fly() {
  constexpr float kGustDelay = 0.5f, kGustSeconds = 0.25f, kLifetime = 10;
  Node* root = node()->parent();
  Node* load = selectedBody_->node();
  canFly_ = true;
  selectedBody_->isKinematic = rigidbody->isKinematic = false;
  joint->connectedBody = selectedBody_;
  joint->connectedAnchor = load->InverseTransformPoint(node()->position());
  // As a child of the load, the balloon would be moved by the very piece that it has to lift.
  root->SetParent(load->parent());
  tween::Field(this, &speed, speed * Random::Range(1.5f, 2.5f), kGustSeconds)
      .Delay(kGustDelay)
      .RealTime();
  Destroy(root, kLifetime);
  Destroy(load, kLifetime);
}

void PrizeBaloon::PhysicsStep() {
  // A speed of 100 and a step of 0.02 seconds give 2 units a second, and 3 to 5 after the gust.
  rigidbody->velocity = canFly_ ? kUp * speed * Time::Delta() : kZero;
}

}  // namespace eggshelf
