#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

class ParticleSystem;

/// The effect of a hit on one set type's egg.
struct HitFx {
  ModelSetType modelSetType = ModelSetType::Monsters;
  Ref<ParticleSystem> fx;
};

/// The effect of the first row of that type; an error when there is none.
Ref<ParticleSystem> HitFxFor(const std::vector<HitFx>& rows, ModelSetType type);

}  // namespace eggshelf
