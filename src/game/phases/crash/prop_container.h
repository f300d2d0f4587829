#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

/// The node that carries a variant's props, which grow out of it and shrink back into it.
struct PropContainer {
  Ref<Node> node;

  void Show(bool immediate) const { ScaleTo(1, immediate); }
  void Hide(bool immediate) const { ScaleTo(0, immediate); }
  void GrowIn() const {
    Hide(true);
    Show(false);
  }

 private:
  void ScaleTo(float scale, bool immediate) const {
    constexpr float kSeconds = 0.3f;
    const Tween scaling = tween::Scale(node, scale, kSeconds);
    if (immediate) scaling.Complete();
  }
};

}  // namespace eggshelf
