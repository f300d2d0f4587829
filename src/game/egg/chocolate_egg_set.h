#pragma once

#include "engine/scene/template.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

/// The egg of one set type, and how the phases that pose their egg place pose it for this egg.
struct ChocolateEggSet {
  ModelSetType setType = ModelSetType::Monsters;
  Template chocolateEggTemplate;  // Its root carries a `ChocolateEgg`.
  float chocolateEndScale = 1;
  Vec3 chocolateEndRotation = kZero;
};

}  // namespace eggshelf
