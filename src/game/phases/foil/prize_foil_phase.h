#pragma once

#include <memory>

#include "game/feedback/feedback_guard.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/foil/hold_playback.h"
#include "game/props/squash.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ParticleSystem;
class SoundData;

/// A knife cuts through the wrapper while a finger is held, and uncovers a dessert.
class PrizeFoilPhase : public Component, public IFoilPhase {
 public:
  Ref<Camera> phaseView;
  Ref<Node> eggSpot;
  /// Whole at 0 and cut at 1. The first seven renderers under its animator are the wrapper.
  HoldPlayback cut{0, 1};
  Squash squash;

  Ref<Node> dessert;
  float dessertSetupDuration = 0.5f;
  Vec3 dessertFinalPosition = kZero;  // In the world.
  float dessertFinalScale = 1;
  Vec3 dessertFinalAngles = kZero;

  Ref<Node> knife;
  // How it bobs while it waits to go on.
  float knifeAnimationStep = 2.5f;
  float knifeMoveDuration = 1.25f;
  Ease knifeMoveEase = Ease::InOutSine;

  Ref<ParticleSystem> tapParticle, holdParticle, knifeSparkles;
  std::shared_ptr<SoundData> holdSound, openCompleteSound;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  // Events of the cut's clip.
  void EnableKnifeParticle();
  void DisableKnifeParticle();
  void AnimateJump() { squash.Play(eggSpot); }

 private:
  void Update() override;

  void InitializeFoilMaterial();
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);
  void BreakOpen();
  Sequence ServingDessert();

  bool isHolding_ = false;
  bool enableKnifeParticle_ = false;
  bool isServing_ = false;
  Vec3 knifeStartPosition_ = kZero;
  Tween knifeTween_;
  FeedbackGuard feedback_;
};

}  // namespace eggshelf
