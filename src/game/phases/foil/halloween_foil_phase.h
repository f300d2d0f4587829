#pragma once

#include <memory>

#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class HalloweenEgg;
class ParticleSystem;
class SoundData;

/// Taps light up a pumpkin until it bursts and leaves a kettle.
class HalloweenFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Node> eggSpot;
  Ref<HalloweenEgg> egg;
  Ref<Node> kettle;  // Inactive until the burst.
  /// What is left in the end, and where in the world it goes.
  Ref<Node> chocolateEgg;
  Vec3 completeTargetPosition = kZero;
  float completeTargetScale = 1;
  std::shared_ptr<SoundData> foilSound;
  Ref<ParticleSystem> touchFx;
  EggArrival arrival;
  TutorialHint hint;

  /// The pumpkin bursts.
  Event<> OnExplode;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 private:
  void InitializeFoilMaterial();
  void OnTouchDownHandler(const TouchEvent& touch);
  void Click();
  Sequence Exploding();

  bool isInitialized_ = false;
  bool canClick_ = true;
};

}  // namespace eggshelf
