/*
 * Swaps a renderer's materials, slot by slot, for entries of the stashed set, and throws at the
 * first entry past the end of the set's list, with earlier slots already painted.
 */
#include "game/phases/foil/foil_paint.h"

#include "engine/core/error.h"
#include "engine/render/renderer.h"
#include "game/collection/model_set.h"
#include "game/save/game_stash.h"

namespace eggshelf {

void PaintWithFoil(Renderer* renderer, const std::vector<int>& entries) {
  const auto& set = GameStash::Get().set;
  if (!set) return;
  // The shorter list decides: {0, 1} on a renderer with one slot paints that slot alone, and an
  // empty list paints nothing.
  const size_t slots = std::min(entries.size(), renderer->sharedMaterials.size());
  for (size_t slot = 0; slot < slots; ++slot) {
    if (entries[slot] >= std::ssize(set->foilMaterials))
      throw Error("the set {} has no foil material {}", ToString(set->setType), entries[slot]);
    renderer->sharedMaterials[slot] = set->foilMaterials[entries[slot]];
  }
}

}  // namespace eggshelf
