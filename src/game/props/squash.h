#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

/// Makes a node duck and come back.
class Squash {
 public:
  float scaleDownPercentage = 0.9f;
  float scaleDownDuration = 0.06f;
  float scaleUpDuration = 0.16f;

  /// Always from the resting scale: a squash that is still running is ended first.
  void Play(Node* node) {
    running_.Complete();
    const Vec3 rest = node->localScale();
    running_ = Timeline(node)
                   .Append(tween::Scale(node, rest * scaleDownPercentage, scaleDownDuration))
                   .Append(tween::Scale(node, rest, scaleUpDuration));
  }

 private:
  Tween running_;
};

}  // namespace eggshelf
