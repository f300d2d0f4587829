#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// The usual end of a variant: its stand gives way to the next step's egg at once, and the rest
/// goes a second later, when whatever is still flying has landed.
inline Sequence HideStandThenVariant(Ref<Node> eggSpot, Ref<Node> variant) {
  eggSpot->SetActive(false);
  co_await Seconds(1);
  variant->SetActive(false);
}

}  // namespace eggshelf
