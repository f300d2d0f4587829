#pragma once

#include "game/flow/level_phase.h"
#include "game/phases/crash/crash_finale.h"
#include "game/phases/tool_rail.h"

namespace eggshelf {

class Camera;
class ChocolateEgg;
class NozzleControl;

/// A hose or a vacuum follows the finger over the egg. The variants differ in how they end.
class NozzleCrashPhase : public Component, public ICrashPhase {
 public:
  Ref<Camera> phaseView;
  Ref<NozzleControl> control;
  Ref<ChocolateEgg> chocolateEgg;
  ToolRail rail;
  CrashFinale finale;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 protected:
  void StopListening();
  void HideTool() { rail.HideHammer(false, 2.f * kDown); }
  /// The capsule is seen for a while, and then the next step takes over.
  Sequence Hiding(float turnSeconds);

 private:
  virtual void OnAllEggKilledHandler() = 0;

  Event<>& AllKilled() const;
  Sequence DelayedInitialize();
};

}  // namespace eggshelf
