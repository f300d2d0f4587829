/*
 * Runs the physics step: moves the bodies, tells triggers and their visitors about each other,
 * then records the poses for smoothing. Colliders, bodies and joints are kept as plain lists of
 * pointers that the step walks through. The constructor hooks the step, the blending of poses and
 * their restoring into three stages of the world's schedule. Trigger events come from comparing
 * this step's pairs with those kept from the last one.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

bool Listens(const Collider& collider) {
  return collider.OnTriggerEnter.HasSubscribers() || collider.OnTriggerStay.HasSubscribers() ||
         collider.OnTriggerExit.HasSubscribers();
}

/// Tells each of the other, unless a handler has switched one off since they were found.
void Report(Event<Collider*> Collider::*event, Collider* trigger, Collider* visitor) {
  const auto bothOn = [&] {
    return trigger && visitor && trigger->IsActiveAndEnabled() && visitor->IsActiveAndEnabled();
  };
  if (bothOn()) (trigger->*event)(visitor);
  // Another trigger hears of it through its own visit.
  if (bothOn() && !visitor->isTrigger) (visitor->*event)(trigger);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  World& world = World::Current();
  world.Schedule(Stage::Simulation, [this] { Step(); });
  world.Schedule(Stage::Particles, [this] { smoother_.Blend(Time::StepFraction()); });
  world.Schedule(Stage::Commit, [this] { smoother_.Restore(); });
}

// Defined here because the header only declares Simulation, and destroying the unique_ptr needs
// the whole type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(RigidBody* body) {
  bodies_.push_back(body);
  smoother_.Add(body->node());
}

void PhysicsWorld::Remove(RigidBody* body) {
  std::erase(bodies_, body);
  smoother_.Remove(body->node());
}

void PhysicsWorld::Step() {
  // An empty list passes all_of too, so a scene with no bodies or only kinematic ones builds no
  // simulation. Once made, it stays and keeps stepping.
  if (!simulation_ && !std::ranges::all_of(bodies_, &RigidBody::isKinematic))
    simulation_ = std::make_unique<Simulation>();
  if (simulation_) simulation_->Step(bodies_, colliders_, joints_);
  ReportVisits();
  // Comes last, so that moves made by trigger handlers belong to this step's pose.
  smoother_.RecordStep();
}

std::vector<PhysicsWorld::Visit> PhysicsWorld::FindVisits() const {
  std::vector<Visit> visits;
  for (Collider* trigger : colliders_) {
    if (!trigger->isTrigger) continue;
    const bool triggerListens = Listens(*trigger);
    for (Collider* visitor : colliders_) {
      // Skips the shape test where nobody would hear. A visitor that is itself a listening trigger
      // finds the pair again with the roles swapped.
      if (!triggerListens && (visitor->isTrigger || !Listens(*visitor))) continue;
      if (visitor->node() != trigger->node() && trigger->shape().Touches(visitor->shape()))
        visits.emplace_back(trigger, visitor);
    }
  }
  return visits;
}

void PhysicsWorld::ReportVisits() {
  const std::vector<Visit> before = std::exchange(visits_, FindVisits());
  const auto holds = [](const std::vector<Visit>& visits, const Visit& wanted) {
    return std::ranges::any_of(visits, [&](const Visit& visit) {
      return visit.first.get() == wanted.first.get() && visit.second.get() == wanted.second.get();
    });
  };
  // Exits go out before enters and stays. A collider that has been switched off gets no exit, as
  // Report wants both on.
  for (const Visit& visit : before) {
    if (!holds(visits_, visit)) Report(&Collider::OnTriggerExit, visit.first, visit.second);
  }
  for (const Visit& visit : visits_) {
    Report(holds(before, visit) ? &Collider::OnTriggerStay : &Collider::OnTriggerEnter, visit.first,
           visit.second);
  }
}

std::vector<Collider*> SolidColliders(const RigidBody& body) {
  std::vector<Collider*> solids = body.node()->GetAllInChildren<Collider>();
  // The attachedBody test leaves out colliders on child nodes that belong to another body.
  std::erase_if(solids, [&](Collider* collider) {
    return !collider->IsActiveAndEnabled() || collider->isTrigger ||
           collider->attachedBody() != &body || !collider->shape().HasVolume();
  });
  return solids;
}

Bounds SolidBounds(const RigidBody& body) {
  Bounds bounds;
  for (const Collider* collider : SolidColliders(body)) bounds.Include(collider->bounds());
  return bounds;
}

}  // namespace eggshelf
