#include "game/props/loose_parts.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace eggshelf {

Sequence LooseParts::Fall(From from, std::function<void(RigidBody&)> push) {
  std::ranges::stable_sort(bodies, {}, [from](const Ref<RigidBody>& body) {
    return body->node()->position().y * (from == From::Bottom ? 1 : -1);
  });
  for (size_t first = 0; first < bodies.size(); first += fallCount) {
    // A short last batch is filled up with pieces that are falling already.
    for (size_t i = first; i < first + fallCount; ++i) {
      RigidBody& body = *bodies[i % bodies.size()];
      body.isKinematic = false;
      if (push) push(body);
    }
    co_await Seconds(fallDelay);
  }
}

}  // namespace eggshelf
