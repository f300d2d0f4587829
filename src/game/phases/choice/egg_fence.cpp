/*
 * Steers the loose eggs on each physics step by rewriting their velocity alone, so the physics
 * engine still does the moving. An egg in the grip or chosen is passed over.
 */
#include "game/phases/choice/egg_fence.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "game/phases/choice/egg.h"

namespace eggshelf {
namespace {

constexpr float kBounciness = 0.25f;
constexpr float kTopSpeed = 14;

}  // namespace

void EggFence::PhysicsStep() {
  for (const Node* child : node()->children()) {
    const Egg* egg = child->Get<Egg>();
    if (egg && !egg->IsInGrip() && !egg->IsChoosed()) Herd(*egg);
  }
}

void EggFence::Herd(const Egg& egg) const {
  const Vec3 place = egg.node()->localPosition();
  Vec3& velocity = egg.rigidBody()->velocity;
  velocity = ClampLength(velocity, kTopSpeed);

  const Vec3 next = place + velocity * Time::kStep;
  const Vec3 excess = next - glm::clamp(next, table.min, table.max);
  for (int axis = 0; axis < 3; ++axis) {
    // Only an axis that still heads outward is turned, so an egg already on its way back in is not
    // flipped again. An outward 8 becomes an inward 2.
    if (excess[axis] * velocity[axis] > 0) velocity[axis] *= -kBounciness;
  }

  const Vec3 outward = ProjectOnPlane(place, kUp);
  if (glm::length(outward) > pullRadius) velocity -= Normalized(outward) * pull * Time::kStep;
  if (glm::length(outward) > nestRadius && place.y < hopHeight) velocity.y = hopSpeed;
}

void EggFence::DrawGuides(Guides& guides) const {
  guides.Box(table, Guides::kGreen, node()->matrix());
}

}  // namespace eggshelf
