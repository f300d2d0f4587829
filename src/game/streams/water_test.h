#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace eggshelf {

/// A gun for trying out shots of water.
class WaterTest : public Component {
 public:
  Template waterPathTemplate;  // Its root has a `WaterPath` and a `WaterController`.

  /// At the point ten units ahead. Gives the shot.
  Node* Fire();
};

}  // namespace eggshelf
