/*
 * Tests on each update whether a solid collider in `layerMask` touches the sphere, and keeps the
 * answer for `IsIntersectSmth`, which says true until the first update.
 */
#include "game/egg/intersect_sphere.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace eggshelf {

void IntersectSphere::DrawGuides(Guides& guides) const {
  guides.Sphere(node()->position(), radius, Guides::kGreen);
}

void IntersectSphere::Update() {
  isIntersectSmth_ =
      !physics::OverlapSphere(node()->position(), radius, layerMask, Triggers::Ignore).empty();
}

}  // namespace eggshelf
