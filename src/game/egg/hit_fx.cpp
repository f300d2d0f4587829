/*
 * Finds a set type's effect by a linear search in row order, so a later row of the same type is
 * not used.
 */
#include "game/egg/hit_fx.h"

#include <algorithm>

#include "engine/core/error.h"

namespace eggshelf {

Ref<ParticleSystem> HitFxFor(const std::vector<HitFx>& rows, ModelSetType type) {
  const auto row = std::ranges::find(rows, type, &HitFx::modelSetType);
  // An empty list ends here too.
  if (row == rows.end()) throw Error("there is no hit effect for the set type {}", ToString(type));
  return row->fx;
}

}  // namespace eggshelf
