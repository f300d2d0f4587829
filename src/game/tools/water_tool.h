#pragma once

#include "engine/tween/tween.h"
#include "game/tools/nozzle_tool.h"

namespace eggshelf {

class ParticleSystem;
class WaterFlow;

/// A nozzle that squirts.
class WaterTool : public NozzleTool {
 public:
  Ref<WaterFlow> waterFlow;
  Ref<ParticleSystem> waterFlowFX;  // The spray around the jet.
  /// Cleared when its work is done, so that it leaves without turning.
  bool LookAt = true;

 protected:
  /// Gives the valve's tween.
  Tween SwitchWater(bool on, float seconds);

 private:
  void LateUpdate() override;

  Tween valveTurn_;
};

}  // namespace eggshelf
