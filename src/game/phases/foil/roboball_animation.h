#pragma once

#include "engine/tween/tween.h"
#include "game/phases/foil/pokeball.h"

namespace eggshelf {

/// A wrapper that opens in steps.
class RoboballAnimation : public Pokeball {
 public:
  /// Goes from wherever it has got to `addTime`, and hides if it gets all the way to 1.
  void UpdateAnimationTime(float addTime, float duration) {
    tweener_.Kill();
    tweener_ = tween::Float(this, CurrentAnimationTime(), addTime, duration, [this](float time) {
      Pokeball::UpdateAnimationTime(time - CurrentAnimationTime());
    });
    if (addTime >= 1) tweener_.OnComplete(this, [this] { Hide(); });
  }

 private:
  Tween tweener_;
};

}  // namespace eggshelf
