#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace eggshelf {

class ShelfItem;

/// While a team is built, a tap picks a toy from a shelf or frees a spot.
class TeamPicker : public Component {
 public:
  Event<ShelfItem*> OnShelfItemPick;

  LayerMask pickMask = kRaycastLayers;
  float maxDistanceToPick = 0.5f;  ///< From the middle of a toy.

 private:
  void Created() override;
  void Pick(Vec2 screenPoint);
};

}  // namespace eggshelf
