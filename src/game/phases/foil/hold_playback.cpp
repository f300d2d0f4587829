/*
 * Advances the playback by finger state, in either direction, and latches playToEnd_ once the open
 * border is passed; Waiting leaves the time where it is.
 */
#include "game/phases/foil/hold_playback.h"

#include "engine/scene/time.h"
#include "engine/tween/animator.h"

namespace eggshelf {

bool HoldPlayback::Tick(Finger finger) {
  constexpr float kRewindShare = 2;
  const float step = direction_ * animationSpeed * Time::Delta();
  bool crosses = false;
  if (playToEnd_) {
    time_ += step * runOnShare_;
  } else if (finger == Finger::Working) {
    time_ += step;
    // Running down from 1 with a border at 0.4, a time of 0.35 gives (0.4 - 0.35) * -1 = -0.05,
    // which counts as crossed; exactly 0.4 does not.
    playToEnd_ = crosses = DistanceTo(openTimeBorder) < 0;
  } else if (finger == Finger::Lifted && DistanceTo(minTimeBorder) > 0) {
    time_ -= step * kRewindShare;
  }
  // IsAtEnd compares exactly, so an overshoot such as 1.03 has to be cut to 1.
  time_ = Clamp01(time_);
  Show();
  return crosses;
}

void HoldPlayback::Show() const { animator->SetFloat("playback", time_); }

}  // namespace eggshelf
