#pragma once

#include "game/phases/crash/crash_phase.h"
#include "support/variant_test.h"

namespace eggshelf {

/// The crash step with its real content, on the stage and under the interface.
class CrashTest : public VariantTest {
 protected:
  CrashTest();

  /// Plays the variant of a set of that type.
  template <class Variant>
  Variant* Play(ModelSetType type) {
    return &dynamic_cast<Variant&>(*PlayHost(type)->activePhase());
  }
  static Vec2 OnScreen(Vec3 world);

 private:
  CrashPhase* PlayHost(ModelSetType type);
};

}  // namespace eggshelf
