#pragma once

#include "game/phases/variant_host.h"

namespace eggshelf {

/// The step in which the egg is unwrapped. It plays the chosen set's variant, reports the start of
/// the level, and has what later steps need loaded meanwhile.
class FoilPhase : public VariantHost<IFoilPhase> {
 public:
  FoilPhase() : VariantHost(ModelSetType::Ghosts) {}

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;
};

}  // namespace eggshelf
