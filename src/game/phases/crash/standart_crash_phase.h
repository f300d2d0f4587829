/*
 * Declares the hammer variant, which is set up by Initialize, started by Play and stopped by End.
 * In between, the touch handlers feed the grip, Update turns the stand, and two flags mark the
 * span in which it may turn.
 */
#pragma once

#include <memory>

#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/crash/crash_finale.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/tool_grip.h"
#include "game/phases/tool_rail.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class SoundData;

/// The chocolate egg is smashed with a hammer, and turns for as long as the finger is down.
class StandartCrashPhase : public Component, public ICrashPhase {
 public:
  Ref<Camera> phaseView;
  Ref<EggSpot> eggSpot;
  std::shared_ptr<SoundData> phaseStartSound;
  // Holds the egg from Initialize on; the handlers and End read it without a check.
  EggBySet egg;
  ToolGrip grip;
  ToolRail rail;
  CrashFinale finale;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 private:
  void Update() override;

  void InitializeHandlers();
  void ResetHandlers();
  Sequence DelayedInitialize();
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchDragHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);
  void OnAllEggKilledHandler();
  Sequence Hiding();

  // Set shortly after Play and not set back, so one object serves for one run.
  bool isInitialized_ = false;
  // Set by Hiding alone; End leaves it as it is.
  bool isCompelted_ = false;
};

}  // namespace eggshelf
