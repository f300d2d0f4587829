/*
 * Finds the row for the type of the set being played, or for the given type when there is no set,
 * and replaces the last egg with a new one at chocolateEggPlace.
 */
#include "game/phases/egg_by_set.h"

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "game/collection/model_set.h"
#include "game/egg/chocolate_egg.h"
#include "game/save/game_stash.h"

namespace eggshelf {

ChocolateEgg* EggBySet::CreateChocolateEgg(PlacePose pose, ModelSetType typeWithoutSet) {
  const auto& set = GameStash::Get().set;
  const ModelSetType type = set ? set->setType : typeWithoutSet;
  const auto row = std::ranges::find(chocolateEggSets, type, &ChocolateEggSet::setType);
  // Thrown before anything is changed, so the earlier egg and its row stay as they were.
  if (row == chocolateEggSets.end()) throw Error("the set type {} has no egg", ToString(type));
  eggSet_ = *row;

  if (chocolateEgg_) Destroy(chocolateEgg_->node());
  if (pose != PlacePose::AsAuthored) chocolateEggPlace->SetLocalScale(row->chocolateEndScale);
  if (pose == PlacePose::ScaledAndTurned)
    chocolateEggPlace->SetLocalEuler(row->chocolateEndRotation);
  Node* egg = Instantiate(row->chocolateEggTemplate, chocolateEggPlace->pose(), chocolateEggPlace);
  // At scale 1 below the place, the egg takes its size from the place alone.
  egg->SetLocalScale(1);
  return chocolateEgg_ = egg->Get<ChocolateEgg>();
}

}  // namespace eggshelf
