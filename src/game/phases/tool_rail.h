#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace eggshelf {

/// Brings a variant's tool into view and takes it away again.
class ToolRail {
 public:
  Ref<Node> hammerContainer;
  Ref<Node> hammerShowPoint;
  Ref<Node> hammerHidePoint;

  void ShowHammer(bool immediate);
  /// To the hide point, and on by `additionalVector`.
  void HideHammer(bool immediate, Vec3 additionalVector = kZero);

 private:
  void MoveTo(Vec3 position, bool immediate, float seconds);

  Tween move_;
};

}  // namespace eggshelf
