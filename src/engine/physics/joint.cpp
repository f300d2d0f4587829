/*
 * Signs a joint in with the physics world while it is enabled, and out again when disabled.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace eggshelf {

void Joint::Enabled() { Service<PhysicsWorld>().Add(this); }
void Joint::Disabled() { Service<PhysicsWorld>().Remove(this); }

}  // namespace eggshelf
