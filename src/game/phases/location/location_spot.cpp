/*
 * Shows and hides a spot's marker through its animator, and tests whether a dragged point is near
 * enough to land there.
 */
#include "game/phases/location/location_spot.h"

#include "engine/tween/animator.h"

namespace eggshelf {

void LocationSpot::Show() {
  // A spot counts as shown from the start, so only a `Show` after a `Hide` sets the trigger.
  if (!std::exchange(isHided_, false)) return;
  body->SetActive(true);
  node()->Get<Animator>()->SetTrigger("show");
}

void LocationSpot::Hide(bool immediate) {
  if (std::exchange(isHided_, true)) return;
  if (immediate) {
    body->SetActive(false);
  } else {
    node()->Get<Animator>()->SetTrigger("hide");
  }
}

bool LocationSpot::Attracts(Vec3 point) const {
  return !isUsed_ && glm::distance(point, magniteCenter->position()) <= magniteRadius;
}

void LocationSpot::DrawGuides(Guides& guides) const {
  guides.Sphere(magniteCenter->position(), magniteRadius, Guides::kYellow);
}

}  // namespace eggshelf
