#pragma once

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace eggshelf {

/// Shows the frame rate in the label on its node; 0 while game time stands still.
class FPS : public Component {
  void Update() override {
    const int rate = Time::Delta() > 0 ? static_cast<int>(std::min(1 / Time::Delta(), 1e6f)) : 0;
    node()->Get<Text>()->text = std::to_string(rate);
  }
};

}  // namespace eggshelf
