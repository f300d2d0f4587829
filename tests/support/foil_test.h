#pragma once

#include "game/phases/foil/foil_phase.h"
#include "support/touch_test.h"

namespace eggshelf {

/// The foil step with its real content, on the stage and under the interface.
class FoilTest : public TouchTest {
 protected:
  FoilTest();

  /// Leaves an egg far from the stand, as the egg choice would. Call it before `Play`.
  static Node* StashEgg();
  /// Plays the set's variant as the level would: it is ended when it completes.
  template <class Variant>
  Variant* Play(ModelSetType type) {
    return &dynamic_cast<Variant&>(*PlayHost(type)->activePhase());
  }

  int completions = 0;

 private:
  FoilPhase* PlayHost(ModelSetType type);
};

}  // namespace eggshelf
