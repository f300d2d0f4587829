/*
 * Copies the scene into a Bullet world at each step, lets Bullet solve it and copies the result
 * back. Bodies go first, since the obstacles worth having are those near a mover's pieces, and
 * joints go last, since they link movers that are already in Bullet. Movers and obstacles are kept
 * from step to step, so resting bodies can sleep, while pins last for one step. Each Bullet body
 * points back to its Proxy, which is how contacts find their collider. Nodes get their new poses
 * before the first collision event goes out.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_set>

#include "engine/physics/bullet.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

constexpr float kOutOfSightFall = 40;  // No view is this tall.
constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingSpin = 0.12f;
constexpr float kNeighbourhood = 1;  // Colliders further from every body stay out of Bullet.
constexpr float kLongestShove = 1;   // An obstacle that moves further in a step has jumped.
constexpr int kMostSubsteps = 8;

// Tells a pose set by the game from the rounding left by a trip through Bullet and the node. A
// rotation and its negative are the same turn, so the smaller difference counts.
bool Near(const Pose& a, const Pose& b) {
  constexpr float kTolerance = 2e-4f;
  return glm::distance(a.position, b.position) < kTolerance &&
         std::min(glm::length(a.rotation - b.rotation), glm::length(a.rotation + b.rotation)) <
             kTolerance;
}

Vec3 Freedom(glm::bvec3 frozen) { return Vec3(glm::not_(frozen)); }

/// The entry that mirrors `source`, or null.
template <class Mirror, class Source>
Mirror* Find(const std::vector<std::unique_ptr<Mirror>>& mirrors, const Source* source) {
  for (const auto& mirror : mirrors) {
    if (mirror->source.get() == source) return mirror.get();
  }
  return nullptr;
}

}  // namespace

// The order of the members matters: the world holds pointers to the other four, so it is made last
// and destroyed first.
struct Simulation::Engine {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A Bullet body that stands for something of the scene.
struct Simulation::Proxy {
  explicit Proxy(btDynamicsWorld& home) : world(home) { body.setUserPointer(this); }
  ~Proxy() { Leave(); }

  void Leave() {
    if (body.isInWorld()) world.removeRigidBody(&body);
  }
  // Sets both transforms, so that Bullet sees no travel between them. The inertia tensor is kept
  // in world axes and has to follow the new rotation.
  void JumpTo(const Pose& target) {
    body.setWorldTransform(ToBullet(target));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.updateInertiaTensor();
  }
  // Because of the square roots, two colliders with a friction of 0.4 meet at 0.4, and 0.2 against
  // 0.8 gives 0.4 as well.
  void TakeSurface(Collider* collider) {
    surface = collider;
    // Bullet multiplies the values of the two that touch.
    body.setFriction(std::sqrt(collider->friction));
    body.setRestitution(std::sqrt(collider->bounciness));
  }

  btDynamicsWorld& world;
  btRigidBody body{0, nullptr, nullptr};
  Ref<Collider> surface;
  Pose pose;  // As of the last step.
};

/// A simulated body. Bullet's body sits at its centre of mass.
struct Simulation::Mover : Proxy {
  struct Piece {
    Collider* collider = nullptr;
    ColliderShape::BulletShape shape;
    Pose place;  // From the node, unscaled.
  };

  Mover(btDynamicsWorld& home, RigidBody* rigidBody)
      : Proxy(home), source(rigidBody), startHeight(rigidBody->node()->position().y) {
    body.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  }
  // Members are destroyed before the base destructor runs, so the body has to leave the world
  // here, while its compound still exists.
  ~Mover() { Leave(); }

  // Brings the Bullet body up to date before a step. The order counts: Reshape sets shape and
  // mass, JumpTo works out the world inertia from them, and Drive uses that inertia.
  void Mirror() {
    const Pose now = source->node()->pose();
    const bool wasMoved = !Near(now, pose);
    pose = now;
    // A body that fell out of sight stays out of Bullet until its node is moved, and the new
    // height becomes its start. One that started at 10 is dropped below -30; put back at 5, it may
    // fall to -35.
    if (wasMoved && IsLost()) startHeight = now.position.y;
    if (now.position.y < startHeight - kOutOfSightFall) {
      source->velocity = source->angularVelocity = kZero;
      return Leave();
    }
    const bool isRebuilt = Reshape();
    if (wasMoved || isRebuilt) {
      JumpTo({now.position + now.rotation * center, now.rotation});
      body.activate();
    }
    if (isRebuilt) {
      // A body without pieces still flies, but the empty mask keeps it from meeting anything.
      const int meets = pieces.empty() ? 0 : btBroadphaseProxy::AllFilter;
      world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, meets);
    }
    if (!pieces.empty()) TakeSurface(pieces.front().collider);
    Drive();
  }

  // The compound tells a body dropped after a fall from a new mover, which has none yet.
  bool IsLost() const { return compound && !body.isInWorld(); }

  /// Follows the colliders and the mass. True if it had to take the body out of the world.
  bool Reshape() {
    // Places are relative to the node, so a body that merely moves compares equal and needs no
    // rebuild.
    const Quat unturn = glm::conjugate(pose.rotation);
    std::vector<Piece> wanted;
    for (Collider* collider : SolidColliders(*source)) {
      ColliderShape& shape = collider->shape();
      wanted.push_back(
          {collider,
           shape.Convex(),
           {unturn * (shape.pose().position - pose.position), unturn * shape.pose().rotation}});
    }
    const auto same = [](const Piece& a, const Piece& b) {
      return a.shape == b.shape && Near(a.place, b.place);
    };
    if (body.isInWorld() && mass == source->mass && std::ranges::equal(wanted, pieces, same))
      return false;
    // Must come before the pieces and the compound are replaced, as Bullet would still be using
    // them.
    Leave();
    pieces = std::move(wanted);
    mass = source->mass;
    Assemble();
    return true;
  }

  // Builds the compound around the centre of mass, since Bullet turns a body about its origin.
  // With the centre at x = 2, a piece placed at x = 3 goes in at x = 1.
  void Assemble() {
    Bounds box;
    for (const Piece& piece : pieces) {
      btVector3 min, max;
      piece.shape->getAabb(ToBullet(piece.place), min, max);
      box.Include(Bounds{FromBullet(min), FromBullet(max)});
    }
    center = source->centerOfMass ? *source->centerOfMass * source->node()->scale() : box.Center();
    const Vec3 size = box.Size();
    thickness = std::min({size.x, size.y, size.z});

    compound = std::make_unique<btCompoundShape>(false);
    for (const Piece& piece : pieces) {
      compound->addChildShape(ToBullet(Pose{piece.place.position - center, piece.place.rotation}),
                              piece.shape.get());
    }
    // Stays as it is for a body without pieces: at a mass of 2, a torque impulse of 4 gives a spin
    // of 2.
    btVector3 inertia(mass, mass, mass);
    if (pieces.size() == 1) pieces.front().shape->calculateLocalInertia(mass, inertia);
    if (pieces.size() > 1) compound->calculateLocalInertia(mass, inertia);
    body.setCollisionShape(compound.get());
    body.setMassProps(mass, inertia);
  }

  /// Hands over the motion, with whatever the game has done to it since the last step.
  void Drive() {
    RigidBody& own = *source;
    own.angularVelocity += FromBullet(body.getInvInertiaTensorWorld() *
                                      ToBullet(std::exchange(own.angularImpulse_, kZero)));
    // HandBack copied these values from the body, so a difference means that the game has changed
    // them and a sleeping body must wake. Without gravity the body is kept awake, or a slow drift
    // would end once it stayed below the resting speed.
    if (ToBullet(own.velocity) != body.getLinearVelocity() ||
        ToBullet(own.angularVelocity) != body.getAngularVelocity() || !own.useGravity)
      body.activate();
    const Vec3 slide = Freedom(own.freezePosition), turn = Freedom(own.freezeRotation);
    const Vec3 spin = ClampLength(own.angularVelocity * turn, own.maxAngularVelocity);
    body.setLinearFactor(ToBullet(slide));
    body.setAngularFactor(ToBullet(turn));
    body.setGravity(ToBullet(own.useGravity ? physics::kGravity : kZero));
    // Dividing cannot turn the velocity round, however strong the damping: where damping times
    // step is 0.25, a speed of 5 becomes 4.
    body.setLinearVelocity(ToBullet(own.velocity * slide / (1 + own.linearDamping * Time::kStep)));
    body.setAngularVelocity(ToBullet(spin / (1 + own.angularDamping * Time::kStep)));
  }

  // Velocities are copied even from a sleeping body, so that Drive finds them equal, but its node
  // is left alone. The centre offset that Mirror added is taken off again.
  void HandBack() {
    if (!body.isInWorld()) return;
    source->velocity = FromBullet(body.getLinearVelocity());
    source->angularVelocity = FromBullet(body.getAngularVelocity());
    if (!body.isActive()) return;
    pose = FromBullet(body.getWorldTransform());
    pose.position -= pose.rotation * center;
    source->node()->SetPose(pose);
  }

  bool IsSolid() const { return body.isInWorld() && !pieces.empty(); }
  btVector3 Pivot(Vec3 anchor) const { return ToBullet(anchor * source->node()->scale() - center); }

  Ref<RigidBody> source;
  float startHeight = 0;
  float mass = 0;
  float thickness = 0;
  Vec3 center = kZero;
  std::vector<Piece> pieces;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<Collision> contacts;
  std::vector<const Collider*> touchedBefore;
};

/// A collider that follows its node.
struct Simulation::Obstacle : Proxy {
  Obstacle(btDynamicsWorld& home, Collider* collider)
      : Proxy(home), source(collider), shape(collider->shape().Exact()) {
    body.setCollisionShape(shape.get());
    body.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    JumpTo(pose = collider->shape().pose());
    // Added as static, the body starts asleep. Bullet works out the velocity of an awake kinematic
    // body by itself, but leaves a sleeping one with what Mirror sets.
    world.addRigidBody(&body, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  }
  ~Obstacle() { Leave(); }

  /// True if it has moved.
  bool Mirror() {
    const Pose now = source->shape().pose();
    // The old pose is kept while the change is within tolerance, so a slow creep adds up until it
    // counts.
    const bool hasMoved = !Near(now, pose);
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (hasMoved) {
      // A jump leaves the velocity at zero, so bodies near the new place are not flung away.
      if (glm::distance(now.position, pose.position) < kLongestShove)
        btTransformUtil::calculateVelocity(ToBullet(pose), ToBullet(now), Time::kStep, velocity,
                                           spin);
      // The solver minds the velocity of a kinematic body only.
      body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      JumpTo(pose = now);
      // Needed because the Simulation constructor limits Bullet's own refresh of the boxes to
      // active bodies.
      world.updateSingleAabb(&body);
    }
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
    TakeSurface(source);
    return hasMoved;
  }

  Ref<Collider> source;
  ColliderShape::BulletShape shape;
};

/// A joint, for the length of one step.
struct Simulation::Pin {
  // Takes ownership of the constraint. The flag keeps the two linked bodies from colliding with
  // each other.
  Pin(btDynamicsWorld& home, btPoint2PointConstraint* made) : world(home), constraint(made) {
    world.addConstraint(made, true);
  }
  ~Pin() { world.removeConstraint(constraint.get()); }

  btDynamicsWorld& world;
  std::unique_ptr<btPoint2PointConstraint> constraint;
};

Simulation::Simulation() : engine_(std::make_unique<Engine>()) {
  engine_->world.setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() = default;

void Simulation::Step(const std::vector<RigidBody*>& bodies,
                      const std::vector<Collider*>& colliders, const std::vector<Joint*>& joints) {
  MirrorBodies(bodies);
  MirrorObstacles(colliders);
  if (movers_.empty()) return;
  MirrorJoints(joints);
  const int substeps = SubstepCount();
  for (int i = 0; i < substeps; ++i) {
    // With 0 as the substep limit, Bullet takes the given time in a single step.
    engine_->world.stepSimulation(Time::kStep / substeps, 0);
    NoteContacts();
  }
  // Constraints refer to the movers' bodies, so they go before the next MirrorBodies can delete
  // one.
  pins_.clear();
  for (const auto& mover : movers_) mover->HandBack();
  ReportCollisions();
}

void Simulation::MirrorBodies(const std::vector<RigidBody*>& bodies) {
  bool solidHasLeft = false;
  std::erase_if(movers_, [&](const auto& mover) {
    RigidBody* body = mover->source;
    if (body && body->IsActiveAndEnabled() && !body->isKinematic) return false;
    if (body) body->velocity = body->angularVelocity = kZero;
    // Asked while the mover still exists. Bodies that rested on it would otherwise sleep on in
    // mid-air, so all are woken below.
    solidHasLeft |= mover->IsSolid();
    return true;
  });
  for (RigidBody* body : bodies) {
    if (!body->isKinematic && !Find(movers_, body))
      movers_.push_back(std::make_unique<Mover>(engine_->world, body));
  }
  for (const auto& mover : movers_) {
    mover->Mirror();
    if (solidHasLeft) mover->body.activate();
  }
}

void Simulation::MirrorObstacles(const std::vector<Collider*>& colliders) {
  Bounds reach;
  std::unordered_set<const Collider*> carried;
  for (const auto& mover : movers_) {
    if (!mover->IsSolid()) continue;
    // A body that covers 0.5 in this step reaches 1.5 beyond its boxes. All movers share one
    // reach, so colliders between two distant ones are taken in as well.
    const float margin = kNeighbourhood + glm::length(mover->source->velocity) * Time::kStep;
    for (const Mover::Piece& piece : mover->pieces) {
      const Bounds box = piece.collider->bounds();
      reach.Include(Bounds{box.min - margin, box.max + margin});
      carried.insert(piece.collider);
    }
  }
  if (reach.IsEmpty()) return obstacles_.clear();

  // Colliders of kinematic bodies pass, since carried holds only the pieces of movers; this is how
  // such bodies come to push others.
  const auto isInTheWay = [&](const Collider* collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->isTrigger &&
           !carried.contains(collider) && collider->shape().HasVolume() &&
           collider->bounds().Intersects(reach);
  };
  bool hasChanged = std::erase_if(obstacles_, [&](const auto& obstacle) {
    // A changed shape drops the obstacle here, and the loop below makes a new one. The first test
    // also catches a source that is gone, before it is used.
    return !isInTheWay(obstacle->source) || obstacle->shape != obstacle->source->shape().Exact();
  });
  for (Collider* collider : colliders) {
    if (!isInTheWay(collider) || Find(obstacles_, collider)) continue;
    obstacles_.push_back(std::make_unique<Obstacle>(engine_->world, collider));
    hasChanged = true;
  }
  for (const auto& obstacle : obstacles_) hasChanged |= obstacle->Mirror();
  if (!hasChanged) return;
  for (const auto& mover : movers_) mover->body.activate();
}

void Simulation::MirrorJoints(const std::vector<Joint*>& joints) {
  // Null for a body that is missing, kinematic or fallen out of sight. The joint then ties its
  // other end to a fixed point of the world, or does nothing if both ends are null.
  const auto simulated = [&](const RigidBody* body) {
    Mover* mover = Find(movers_, body);
    return mover && mover->body.isInWorld() ? mover : nullptr;
  };
  const auto toWorld = [](Mover& mover, Vec3 anchor, Vec3 point) {
    auto* constraint = new btPoint2PointConstraint(mover.body, mover.Pivot(anchor));
    constraint->setPivotB(ToBullet(point));
    return constraint;
  };
  for (const Joint* joint : joints) {
    if (!joint->connectedBody) continue;
    Mover* own = simulated(joint->node()->Get<RigidBody>());
    Mover* other = simulated(joint->connectedBody);
    btPoint2PointConstraint* constraint = nullptr;
    if (own && other) {
      constraint = new btPoint2PointConstraint(own->body, other->body, own->Pivot(joint->anchor),
                                               other->Pivot(joint->connectedAnchor));
    } else if (own) {
      constraint = toWorld(*own, joint->anchor,
                           joint->connectedBody->node()->TransformPoint(joint->connectedAnchor));
    } else if (other) {
      constraint =
          toWorld(*other, joint->connectedAnchor, joint->node()->TransformPoint(joint->anchor));
    }
    if (!constraint) continue;
    (own ? own : other)->body.activate();
    pins_.push_back(std::make_unique<Pin>(engine_->world, constraint));
  }
}

/// Enough that no body passes through a wall between two looks.
int Simulation::SubstepCount() const {
  float needed = 1;
  for (const auto& mover : movers_) {
    if (!mover->IsSolid() || obstacles_.empty()) continue;
    const float travel = mover->body.getLinearVelocity().length() * Time::kStep;
    // A travel of 1 at a thickness of 0.9 needs 1 / 0.3, rounded up to 4 substeps. At 0.15 the
    // divisor stops at 0.1, and the resulting 10 is cut to 8.
    needed = std::max(needed, travel / std::max(mover->thickness / 3, 0.1f));
  }
  return static_cast<int>(std::ceil(std::min<float>(needed, kMostSubsteps)));
}

// Has to run after each substep, as Bullet keeps the impulses of the latest solve and a short
// touch may be over by the next.
void Simulation::NoteContacts() {
  const auto note = [](const btCollisionObject* own, const btCollisionObject* other,
                       const btManifoldPoint& point, float side) {
    if (own->isStaticOrKinematicObject()) return;
    // Only movers are dynamic in this world. The pointer was stored as a Proxy, so it must be read
    // as one before the cast down.
    auto* mover = static_cast<Mover*>(static_cast<Proxy*>(own->getUserPointer()));
    Collider* surface = static_cast<Proxy*>(other->getUserPointer())->surface;
    auto known = std::ranges::find(mover->contacts, surface, &Collision::other);
    // One entry for each other collider: the first point and normal stay, and the impulses of
    // further points and substeps are added up. A body of several pieces is known by its first.
    if (known == mover->contacts.end()) {
      known = mover->contacts.insert(known, {surface, FromBullet(point.getPositionWorldOnB()),
                                             side * FromBullet(point.m_normalWorldOnB)});
    }
    known->impulse += point.getAppliedImpulse();
  };
  for (int i = 0; i < engine_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& touch = *engine_->dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < touch.getNumContacts(); ++j) {
      const btManifoldPoint& point = touch.getContactPoint(j);
      if (point.getAppliedImpulse() <= 0) continue;
      // Bullet's normal points from the second body to the first, hence the opposite sign for the
      // second.
      note(touch.getBody0(), touch.getBody1(), point, 1);
      note(touch.getBody1(), touch.getBody0(), point, -1);
    }
  }
}

// Compares with the previous step only, so a touch that breaks off for one step and resumes is
// raised again. The contacts are emptied here for the next step to fill.
void Simulation::ReportCollisions() {
  for (const auto& mover : movers_) {
    const std::vector<const Collider*> before = std::exchange(mover->touchedBefore, {});
    for (const Collision& contact : std::exchange(mover->contacts, {})) {
      mover->touchedBefore.push_back(contact.other);
      if (std::ranges::find(before, contact.other) == before.end())
        mover->source->OnCollisionEnter(contact);
    }
  }
}

}  // namespace eggshelf
