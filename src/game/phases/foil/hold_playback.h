#pragma once

#include "engine/core/ref.h"

namespace eggshelf {

class Animator;

/// Plays an animator's "playback" while a finger is held. Let go early, it runs back; once past
/// the open border, it runs on by itself.
class HoldPlayback {
 public:
  enum class Finger { Lifted, Waiting, Working };

  Ref<Animator> animator;
  float animationSpeed = 15;  // Whole runs a second.
  float minTimeBorder = 0;    // What is won beyond this is kept.
  float openTimeBorder = 0;

  /// Runs from `startTime`, which is 0 or 1, to the other; past the border at `runOnShare` of its
  /// speed.
  HoldPlayback(float startTime, float runOnShare)
      : direction_(startTime == 0 ? 1 : -1), runOnShare_(runOnShare), time_(startTime) {}

  /// Once a frame. True in the one in which it crosses the open border.
  bool Tick(Finger finger);
  void Show() const;

  float time() const { return time_; }
  bool playToEnd() const { return playToEnd_; }
  bool IsAtEnd() const { return time_ == (direction_ > 0 ? 1 : 0); }

 private:
  float DistanceTo(float border) const { return (border - time_) * direction_; }

  const float direction_;
  const float runOnShare_;
  float time_;
  bool playToEnd_ = false;
};

}  // namespace eggshelf
