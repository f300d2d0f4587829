#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Animator;

/// A wrapper that opens by degrees.
class Pokeball : public Component {
 public:
  std::vector<Ref<Node>> hideObjects;
  /// Its float "time" opens the wrapper, and its trigger "hide" takes it away.
  Ref<Animator> animator;
  /// Carries the egg while the wrapper is closed.
  Ref<Node> root;
  bool scaleDownWhilePress = false;
  Curve scaleDownCurve;  // From how far it is open to a factor of `startScale`.
  Vec3 startScale = kOne;

  Ref<Node> Root() const { return root; }
  /// From 0 (closed) to 1.
  float CurrentAnimationTime() const { return currentAnimationTime_; }

  void UpdateAnimationTime(float addTime);
  void ScaleDownWhilePress();
  void Hide();
  /// For an animation event.
  void HideObjectsAfterOpen();

 private:
  float currentAnimationTime_ = 0;
};

}  // namespace eggshelf
