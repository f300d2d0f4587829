#pragma once

#include <memory>

#include "game/feedback/feedback_guard.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/foil/hold_playback.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class ParticleSystem;
class Renderer;
class SoundData;
class WaterFlow;

/// A watering can, the leyka, pours while a finger is held, and the plant under it grows.
class PhysalisFoilPhase : public Component, public IFoilPhase {
 public:
  /// The animator's bool that tips the can while it holds.
  static constexpr const char* LeykaActivateHash = "activate";

  Ref<Camera> phaseView;
  Ref<Node> eggSpot;
  std::vector<Ref<Renderer>> renderers;  // The first is painted.
  /// A seedling at 1, and full-grown at 0.
  HoldPlayback plant{1, 0.7f};
  Ref<Node> leyka, leykaStartPoint, leykaTargetPoint;
  Ref<Animator> leykaAnimator;
  std::vector<Ref<WaterFlow>> flows;
  float waterSwitchSpeed = 35;
  Ref<ParticleSystem> holdParticle, waterDropParticle;
  std::shared_ptr<SoundData> holdSound, completeSound;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;
  void Complete();

  /// The can has come, and touches count.
  bool leykaActive() const { return leykaActive_; }

 private:
  void Update() override;

  void ShowLeyka();
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);
  void ActivateWater();
  void DeactivateWater();
  void SwitchWaterAfter(float seconds, Action action);
  void Grow();

  bool leykaActive_ = false;
  bool isHolding_ = false;
  bool waterActive_ = false;
  bool completeHasPlayed_ = false;
  bool isCompelted_ = false;
  Tween delayedWaterCall_;
  FeedbackGuard feedback_;
};

}  // namespace eggshelf
