#pragma once

#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

/// A pulse for the first of a run of events, and then for every so many, as a pallet says.
class PacedPulses {
 public:
  void Begin(VibrationPalleteType type) {
    auto& vibration = VibrationInitiator::Instance();
    vibration.SetCurrentQuickPallete(type);
    maxFrameNoVibro_ = vibration.CurrentQuickVibratePallete()->FrameDelay();
  }
  /// Counts one event.
  void CheckForVibro() {
    if (--currentFrameNoVibro_ > 0) return;
    currentFrameNoVibro_ = maxFrameNoVibro_;
    VibrationInitiator::Instance().QuickVibrateCurrentPallete();
  }
  void End() { VibrationInitiator::Instance().DiscardCurrentQuickPallete(); }

 private:
  float maxFrameNoVibro_ = 0;
  float currentFrameNoVibro_ = 0;
};

}  // namespace eggshelf
