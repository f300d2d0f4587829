#pragma once

#include "game/phases/foil/hammer_foil_phase.h"

namespace eggshelf {

class Renderer;

/// A bauble with a snowman in it, who grows once he is free.
class ChristmassFoilPhase : public HammerFoilPhase {
 public:
  ChristmassFoilPhase() : HammerFoilPhase(&saved::Tutorial::frescaFoilShowed) {}

  Ref<Node> snowmanTransform;
  Vec3 snowmanEndScale = kOne;
  /// The cap, and then the shell's parts.
  std::vector<Ref<Renderer>> renderers;

 private:
  void InitializeFoilMaterial() override;
  void OnTouchUpHandler(const TouchEvent& touch) override;
  Sequence Hiding() override;
};

}  // namespace eggshelf
