#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

/// The egg is authored on its stand, rides in the wrapper while that is closed, and then goes back.
class EggRide {
 public:
  void Begin(Node* egg, Node* seat) {
    egg_ = egg;
    startPose_ = {egg->localPosition(), egg->localRotation()};
    startScale_ = egg->localScale();
    egg->SetParent(seat);
  }
  void End(Node* eggSpot, float seconds) const {
    egg_->SetParent(eggSpot);
    tween::Scale(egg_, startScale_, seconds);
    tween::LocalMove(egg_, startPose_.position, seconds);
    tween::LocalRotate(egg_, startPose_.rotation, seconds);
  }

 private:
  Ref<Node> egg_;
  Pose startPose_;
  Vec3 startScale_ = kOne;
};

}  // namespace eggshelf
