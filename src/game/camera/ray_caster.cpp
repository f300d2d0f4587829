/*
 * Casts a ray from the rig's camera through the primary pointer and gives the node it hits,
 * looking only at the layers in the mask and passing through triggers.
 */
#include "game/camera/ray_caster.h"

#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "game/camera/eye.h"

namespace eggshelf {

Node* RayCaster::NodeUnderPointer(LayerMask mask) {
  const Vec2 pointer = Service<Pointers>().primary().position;
  if (!Rect{{0, 0}, kScreenSize}.Contains(pointer)) return nullptr;
  const auto hit = physics::Raycast(Eye::Instance().RayThrough(pointer), physics::kUnlimited, mask,
                                    Triggers::Ignore);
  return hit ? hit->node() : nullptr;
}

}  // namespace eggshelf
