#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eggshelf {

class Animator;

/// What every capsule is: a model that the animator's float "time" poses from closed to open.
class CapsuleShell : public Component {
 public:
  /// Where the toy's parts come out.
  Ref<Node> toysPoint;
  /// What goes once it is open.
  std::vector<Ref<Node>> hideObjects;
  /// The animator's trigger "hide" takes them away, instead of their being switched off.
  bool hideCapsulePartsByAnimation = false;
  Ref<Animator> animator;

  /// From 0, closed, to 1, open.
  float CurrentAnimationTime() const { return currentAnimationTime_; }
  void UpdateAnimationTime(float addTime);
  void HideObjectsAfterOpen();

 private:
  /// The animator's float, named once rather than on every step of a hold.
  static inline const std::string TimeHash = "time";

  virtual void TimeChanged(float time) = 0;

  float currentAnimationTime_ = 0;
};

}  // namespace eggshelf
