#pragma once

#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/tool_grip.h"
#include "game/phases/tool_rail.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ChocolateEgg;

/// The wrapper is a shell, smashed with a hammer; it turns for as long as the finger is down. A
/// variant says how its shell is painted, and what happens once the last part has fallen.
class HammerFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<EggSpot> eggSpot;
  Ref<ChocolateEgg> foil;
  EggArrival arrival;
  ToolGrip grip;
  ToolRail rail;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 protected:
  explicit HammerFoilPhase(TutorialHint::Flag hintFlag, Ease cameraEase = Ease::Linear)
      : hintFlag_(hintFlag), cameraEase_(cameraEase) {}

  virtual void InitializeFoilMaterial() = 0;
  virtual Sequence Hiding() = 0;
  virtual void MoveStashedEgg() { arrival.MoveStashedEgg(); }
  virtual bool CanTurnStand() const { return true; }
  virtual void OnTouchDownHandler(const TouchEvent& touch);
  virtual void OnTouchDragHandler(const TouchEvent& touch);
  virtual void OnTouchUpHandler(const TouchEvent& touch);
  virtual void OnAllEggKilledHandler();

  /// Has the hammer strike with the chosen set's effect.
  void InitializeHitFx();
  void SendHammerAway() { rail.HideHammer(false, 2.f * kRight); }

  bool isCompelted_ = false;

 private:
  void Update() override;

  void InitializeHandlers();
  void ResetHandlers();
  Sequence DelayedInitialize();

  const TutorialHint::Flag hintFlag_;
  const Ease cameraEase_;
  bool isInitialized_ = false;
};

}  // namespace eggshelf
