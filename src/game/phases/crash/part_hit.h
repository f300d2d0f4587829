#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace eggshelf {

class EggPart;
class ParticleSystem;
struct Template;

/// What a shot is aimed at.
struct PartHit : RaycastHit {
  Ref<EggPart> part;

  /// Marks the impact with a pulse and an effect: one that is moved there, or a copy under `phase`.
  void Show(ParticleSystem& fx) const;
  void Show(const Template& fx, Node* phase) const;
};

/// The nearest thing of `hitMask` under a point of the screen, triggers included.
std::optional<RaycastHit> HitUnder(Vec2 screenPos, LayerMask hitMask);
/// The egg part under a point of the screen, unless something else of `hitMask` is in the way.
std::optional<PartHit> PartUnder(Vec2 screenPos, LayerMask hitMask);

}  // namespace eggshelf
