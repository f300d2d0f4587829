/*
 * Writes the fill level and the slosh into the material of the node's mesh renderer, through one
 * shared setter.
 */
#include "game/streams/sauce_fluid.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

void SauceFluid::SetFluidAmount(float n) {
  // Unclamped, so with limits of 0.2 and 0.6 an `n` of 1.5 gives 0.8.
  SetFloat("_FillAmount", LerpUnclamped(minFill, maxFill, n));
}

void SauceFluid::SetFluidWobble(Vec3 veloctiy, bool isWobble) {
  const Vec3 wobble = isWobble ? veloctiy * speedWobble : kZero;
  SetFloat("_WobbleX", wobble.x);
  SetFloat("_WobbleZ", wobble.z);
}

void SauceFluid::SetFloat(const char* property, float value) {
  if (auto* fluid = node()->Get<MeshRenderer>()) fluid->material()->SetFloat(property, value);
}

}  // namespace eggshelf
