#pragma once

#include "game/phases/foil/foil_phase.h"
#include "support/variant_test.h"

namespace eggshelf {

/// The foil step with its real content, on the stage and under the interface.
class FoilTest : public VariantTest {
 protected:
  FoilTest();

  /// Leaves an egg far from the stand, as the egg choice would. Call it before `Play`.
  static Node* StashEgg();
  /// Plays the variant of a set of that type.
  template <class Variant>
  Variant* Play(ModelSetType type) {
    return &dynamic_cast<Variant&>(*PlayHost(type)->activePhase());
  }

 private:
  FoilPhase* PlayHost(ModelSetType type);
};

}  // namespace eggshelf
