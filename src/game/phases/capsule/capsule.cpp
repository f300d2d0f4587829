/*
 * Gathers the animator and the behaviours on its own node at creation, then passes each new
 * capsule time on to the behaviours that have not executed yet.
 */
#include "game/phases/capsule/capsule.h"

#include "engine/scene/node.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"

namespace eggshelf {
namespace {

constexpr float kGrowSeconds = 0.25f;

}  // namespace

void Capsule::Created() {
  animator = node()->Get<Animator>();
  for (auto* behaviour : node()->GetAll<ICapsuleBehaviour>())
    capsuleBehaviours_.push_back(behaviour);
}

void Capsule::Started() {
  if (scaleAtStart) tween::Scale(node(), scalePower, kGrowSeconds);
}

void Capsule::UpdateBehaviour(float time) {
  for (const Ref<ICapsuleBehaviour>& behaviour : capsuleBehaviours_) {
    // Asked anew on every call, so a behaviour that is done stays out of it even if the capsule
    // closes and opens again.
    if (!behaviour->IsExecuted()) behaviour->Execute(time);
  }
}

}  // namespace eggshelf
