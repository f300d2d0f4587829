#pragma once

#include "game/phases/foil/hammer_foil_phase.h"

namespace eggshelf {

class Renderer;

/// A shell that has grown or been woven, with leaves on it.
class WovenFoilPhase : public HammerFoilPhase {
 public:
  std::vector<Ref<Renderer>> lozas;
  std::vector<Ref<Renderer>> lozaGrass;

 protected:
  WovenFoilPhase() : HammerFoilPhase(&saved::Tutorial::lozaFoilShowed) {}

 private:
  void InitializeFoilMaterial() override { InitializeLozaFoilMaterial(); }
  void InitializeLozaFoilMaterial();
};

/// Vines around the chocolate egg. It completes with the last of them, and tidies up afterwards.
class LozaFoilPhase : public WovenFoilPhase {
 public:
  void Initialize(const LevelPhase& levelPhase) override;
  void End() override;

 private:
  void OnAllEggKilledHandler() override;
  Sequence Hiding() override;
};

/// Twigs around a nest.
class LozaNestFoilPhase : public WovenFoilPhase {
 public:
  void End() override;

 private:
  Sequence Hiding() override;
};

}  // namespace eggshelf
