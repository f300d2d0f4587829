#pragma once

#include "game/phases/foil/hammer_foil_phase.h"

namespace eggshelf {

class Renderer;

/// Painted pottery around a crystal.
class FrescaFoilPhase : public HammerFoilPhase {
 public:
  FrescaFoilPhase() : HammerFoilPhase(&saved::Tutorial::frescaFoilShowed) {}

  std::vector<Ref<Renderer>> frescaParts;
  /// These take the set's two materials the other way round.
  std::vector<Ref<Renderer>> frescaPartsInv;
  Ref<Node> chocolateCrystal;
  float chocolateCrystalEndScale = 0.7f;

  void Initialize(const LevelPhase& levelPhase) override;
  void End() override;

 private:
  void InitializeFoilMaterial() override;
  Sequence Hiding() override;
};

}  // namespace eggshelf
