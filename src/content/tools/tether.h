#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// Stretches a thing that is one unit long, along its z, from its own place to `end`.
class Tether : public Component {
 public:
  Ref<Node> end;

 private:
  void LateUpdate() override {
    // Under a parent that is scaled to nothing there is no way to measure.
    if (Approximately(node()->parent()->scale().x, 0)) return;
    const Vec3 way =
        node()->parent()->InverseTransformPoint(end->position()) - node()->localPosition();
    node()->SetLocalRotation(FromToRotation(kForward, Normalized(way)));
    node()->SetLocalScale({1, 1, glm::length(way)});
  }
};

}  // namespace eggshelf
