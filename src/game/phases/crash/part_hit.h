#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace eggshelf {

class EggPart;

/// What a shot is aimed at.
struct PartHit : RaycastHit {
  Ref<EggPart> part;
};

/// The egg part under a point of the screen, unless something else of `hitMask` is in the way.
std::optional<PartHit> PartUnder(Vec2 screenPos, LayerMask hitMask);

}  // namespace eggshelf
