#pragma once

#include "game/tools/water_tool.h"

namespace eggshelf {

class Animator;

/// The garden hose: it washes the `ColorObject` that its ray meets.
class HoseCleaner : public WaterTool {
 public:
  Ref<Animator> hoseAnimator;  // Its float "time" follows the valve.
  Ref<ParticleSystem> hitFx;   // Splashes where the water lands.

  /// Both do nothing when the splash is that way already.
  void ActivateHitFx();
  void StopHitFx();

 private:
  void Work() override;
  void SwitchFx(bool on) override;
  float TapClearance() const override { return 0.4f; }

  bool isHitFxActive_ = false;
};

}  // namespace eggshelf
