#pragma once

#include <vector>

#include "bake/sound/signal_chain.h"
#include "bake/sound/sound_recipe.h"

namespace eggshelf {

/// One variant of a sound: one channel, or two when a layer is panned. It is at the recipe's
/// level, stays below full scale, and either starts and ends at zero or loops without a seam.
std::vector<Signal> Synthesise(const SoundRecipe& recipe, int variant);

}  // namespace eggshelf
