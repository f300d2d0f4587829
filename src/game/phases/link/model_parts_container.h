#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace eggshelf {

class LinkModelPart;

/// Rests a toy's loose parts on spots, and lets each grow as it is carried away from its own.
class ModelPartsContainer : public Component {
 public:
  /// Spot i holds part i.
  std::vector<Ref<Node>> spots;
  /// Raised with the number of parts just before they set out, for whoever arranges the spots.
  Event<int> OnLayOut;

  void InitializeParts(const std::vector<Ref<LinkModelPart>>& linkParts, bool immediate);

 private:
  void Update() override;

  Sequence WaitingForParts();

  std::vector<Ref<LinkModelPart>> linkParts_;
  bool isInitialized_ = false;
};

}  // namespace eggshelf
