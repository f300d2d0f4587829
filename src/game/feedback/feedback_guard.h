#pragma once

#include "engine/core/ref.h"

namespace eggshelf {

/// Makes sure that no vibration, hold sound or ambience outlives a phase. The phase holds one as a
/// field, calls `Begin` before it starts any of them and `End` when it ends; being destroyed counts
/// as `End`. In between it calls `Sound` and `VibrationInitiator` as it likes.
class FeedbackGuard : public Object {
 public:
  ~FeedbackGuard() override;

  /// Ends the guard that began before this one.
  void Begin();
  /// Does nothing once another guard has begun: a phase that lingers must not silence the next.
  void End();
};

}  // namespace eggshelf
