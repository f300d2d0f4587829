#pragma once

#include "game/phases/crash/crash_phase.h"
#include "support/touch_test.h"

namespace eggshelf {

/// The crash step with its real content, on the stage and under the interface.
class CrashTest : public TouchTest {
 protected:
  CrashTest();

  /// Plays the set's variant as the level would: it is ended when it completes.
  template <class Variant>
  Variant* Play(ModelSetType type) {
    return &dynamic_cast<Variant&>(*PlayHost(type)->activePhase());
  }
  static Vec2 OnScreen(Vec3 world);

  int completions = 0;

 private:
  CrashPhase* PlayHost(ModelSetType type);
};

}  // namespace eggshelf
