#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// The usual end of a variant: its stand gives way to the next step's egg at once, and the rest
/// goes a little later, when whatever is still flying has landed.
inline Sequence HideStandThenVariant(Ref<Node> eggSpot, Ref<Node> variant, float seconds = 1) {
  eggSpot->SetActive(false);
  co_await Seconds(seconds);
  variant->SetActive(false);
}

}  // namespace eggshelf
