#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// The level and the sloshing of what is in a bottle. Its node's mesh has the "Fluid" shader;
/// without a mesh it does nothing.
class SauceFluid : public Component {
 public:
  float speedWobble = 0.03f;
  float minFill = 0;
  float maxFill = 0;

  /// 0 is `minFill` and 1 is `maxFill`.
  void SetFluidAmount(float n);
  void SetFluidWobble(Vec3 veloctiy, bool isWobble);

 private:
  void SetFloat(const char* property, float value);
};

}  // namespace eggshelf
