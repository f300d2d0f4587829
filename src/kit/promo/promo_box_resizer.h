#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// Checks that the promotion box on its node is as large as the publisher asks.
class PromoBoxResizer : public Component {
 public:
  static constexpr float MinLogicalSize = 140;
  static constexpr float BaselineWidth = 320;

  bool overrideReferenceResolution = false;
  Vec2 overrideRes{1440, 2960};

  // What `Recalculate` found.
  Vec2 refRes{0, 0};
  std::string refSource;
  float minPx = 0;
  std::string status;

  void Recalculate();
  Vec2 GetReferenceResolution(std::string& source) const;
};

}  // namespace eggshelf
