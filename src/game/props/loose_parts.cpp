#include "game/props/loose_parts.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace eggshelf {

Sequence LooseParts::Fall(From from, std::function<void(RigidBody&)> push) {
  std::ranges::stable_sort(bodies, {}, [from](const Ref<RigidBody>& body) {
    return body->node()->position().y * (from == From::Bottom ? 1 : -1);
  });
  for (size_t i = 0; i < bodies.size(); ++i) {
    bodies[i]->isKinematic = false;
    if (push) push(*bodies[i]);
    if ((i + 1) % fallCount == 0) co_await Seconds(fallDelay);
  }
}

}  // namespace eggshelf
