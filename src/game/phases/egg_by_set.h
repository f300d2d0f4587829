#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/egg/chocolate_egg_set.h"

namespace eggshelf {

class ChocolateEgg;

/// For a variant that several sets play, each with an egg of its own.
class EggBySet {
 public:
  /// What the egg's place takes from the row before the egg is made.
  enum class PlacePose { AsAuthored, Scaled, ScaledAndTurned };

  std::vector<ChocolateEggSet> chocolateEggSets;
  Ref<Node> chocolateEggPlace;

  /// Makes the egg of the set being played, or of `typeWithoutSet`, in place of an earlier one.
  /// A type without a row is an error.
  ChocolateEgg* CreateChocolateEgg(PlacePose pose = PlacePose::AsAuthored,
                                   ModelSetType typeWithoutSet = ModelSetType::Monsters);

  Ref<ChocolateEgg> chocolateEgg() const { return chocolateEgg_; }
  /// The row that it was made from.
  const ChocolateEggSet& eggSet() const { return eggSet_; }

 private:
  Ref<ChocolateEgg> chocolateEgg_;
  ChocolateEggSet eggSet_;
};

}  // namespace eggshelf
