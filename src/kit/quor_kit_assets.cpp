/*
 * Hands out the screen templates through the one instance that Service provides.
 */
#include "kit/quor_kit_assets.h"

#include "engine/scene/world.h"

namespace eggshelf {

QuorKitAssets& QuorKitAssets::Instance() { return Service<QuorKitAssets>(); }

}  // namespace eggshelf
