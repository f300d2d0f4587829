#pragma once

#include <memory>

#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/foil/egg_ride.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ParticleSystem;
class Renderer;
class Roboball;
class RoboballAnimation;
class SoundData;

/// The wrapper is a ball that every tap, wherever it lands, opens a little further.
class TapBallFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Node> eggSpot;
  Ref<ParticleSystem> touchFx, openFx;
  std::shared_ptr<SoundData> foilSound;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 protected:
  /// Takes no more taps, and completes a second later.
  void Open();

 private:
  virtual void PrepareBall() = 0;
  virtual void TapBall(Vec2 screenPos) = 0;
  virtual void HideBall() = 0;

  void OnTouchDownHandler(const TouchEvent& touch);
  Sequence ContinueAfterDelay();

  bool isInitialized_ = false;
  bool isCapsuleFullOpen_ = false;
};

/// A ball that loses a plate at each tap.
class RoboFoilPhase : public TapBallFoilPhase {
 public:
  Ref<Roboball> roboball;
  /// Holds the egg. It is authored on the stand, and rides in the ball until that is open.
  Ref<Node> chocolateEgg;
  float delayToResetChocolateEgg = 0;

  void End() override;

 private:
  void PrepareBall() override;
  void TapBall(Vec2 screenPos) override;
  void HideBall() override;

  Sequence SetingChocolateToEggPoint();

  EggRide ride_;
};

struct AnimationStep {
  float animationTime = 0;  // 1 is open.
  float reachDuration = 0;
};

/// A ball that unfolds by a step at each tap.
class RoboAnimationFoilPhase : public TapBallFoilPhase {
 public:
  Ref<RoboballAnimation> roboball;
  /// The first stands for the closed ball, and is never played.
  std::vector<AnimationStep> animationSteps;
  Ref<Node> chocolateEggTransform;       // Holds the egg's place.
  std::vector<Ref<Renderer>> renderers;  // None, or two that take three foil materials each.
  EggBySet egg;

 private:
  void PrepareBall() override;
  void TapBall(Vec2 screenPos) override;
  void HideBall() override;

  void SquashStand();
  void GrowEgg();

  size_t currentAnimationStep_ = 0;
};

}  // namespace eggshelf
