#pragma once

#include "engine/assets/model.h"

namespace eggshelf {

/// A model that has light meshes, without its full ones: `Asset<LightModel>(key)`. Those stay
/// packed until the `Model` is asked for, which spares the memory of a crowd seen from afar.
/// It is unpacked anew for each who asks.
struct LightModel : Model {};

}  // namespace eggshelf
