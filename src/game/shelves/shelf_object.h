#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// The board that a set's toys stand on.
class ShelfObject : public Component {
 public:
  Ref<Node> shadow;  ///< On the wall behind it; optional.

  void ShowShadow() {
    if (shadow) shadow->SetActive(true);
  }
  void HideShadow() {
    if (shadow) shadow->SetActive(false);
  }
};

}  // namespace eggshelf
