#pragma once

#include "game/phases/foil/hammer_foil_phase.h"

namespace eggshelf {

/// A shell of cubes. The hammer jumps to every touch, and only a longer drag turns the stand.
class VoxelsFoilPhase : public HammerFoilPhase {
 public:
  VoxelsFoilPhase() : HammerFoilPhase(&saved::Tutorial::frescaFoilShowed, Ease::OutSine) {}

  Ref<Node> eggChocolate;
  Vec3 eggChocolateTargetScale = kOne;

  void Initialize(const LevelPhase& levelPhase) override;
  /// Of all that is on the stand.
  void ChangeEggElementsVisibility(bool isVisible);

 private:
  void InitializeFoilMaterial() override;
  void MoveStashedEgg() override;
  bool CanTurnStand() const override;
  void OnTouchDownHandler(const TouchEvent& touch) override;
  void OnTouchDragHandler(const TouchEvent& touch) override;
  void OnTouchUpHandler(const TouchEvent& touch) override;
  void OnAllEggKilledHandler() override { StartSequence(Hiding()); }
  Sequence Hiding() override;

  Vec3 eggChocolateStartAngle_ = kZero;
  float holdTime_ = 0;
};

}  // namespace eggshelf
