#pragma once

#include <memory>

#include "game/feedback/feedback_guard.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/crash/crash_finale.h"
#include "game/phases/crash/first_side_turn.h"
#include "game/phases/crash/part_hit.h"
#include "game/phases/crash/prop_container.h"
#include "game/phases/crash/reload_timer.h"
#include "game/phases/egg_by_set.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class CatHand;
class Laser;
class SoundData;

/// A laser pointer follows the finger, and a cat swats whatever the beam rests on.
class CatHandCrashPhase : public Component, public ICrashPhase {
 public:
  Ref<Camera> phaseView;
  Ref<EggSpot> eggSpot;
  EggBySet egg;
  Ref<CatHand> catHand;
  PropContainer laserContainer;
  Ref<Laser> laser;
  float laserRotationSmooth = 15;  // Per second.
  Vec2 screenRayOffset{0, 0};      // From a held finger to its aim, in shares of the screen.
  LayerMask hitMask = kRaycastLayers;
  int destroyFriendsCount = 0;
  Ref<ParticleSystem> targetFx;  // Its node is active while the beam is on a part.
  Ref<ParticleSystem> hitFx;
  std::shared_ptr<SoundData> holdSound;
  ReloadTimer reload;
  FirstSideTurn firstSide;
  CrashFinale finale;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 private:
  void Update() override;

  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchDragHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);

  void UpdateLaserPosition(const RaycastHit& hit);
  /// Follows the beam itself, which lags behind the finger.
  void CheckForHit();
  void SendPaw(const PartHit& hit);
  Sequence QuickTouchKill(Vec2 pos);
  void ActivateTargetFx(Vec3 position);
  void StopTargetFx();
  Sequence Hiding();

  bool isCompelted_ = false;
  bool isHolding_ = false;
  bool wasDrag_ = false;
  float holdTime_ = 0;  // Left until a held finger begins to aim.
  Vec2 pointPosition_{0, 0};
  SequenceHandle quickTouchKill_;
  Tween swing_;
  FeedbackGuard feedback_;
};

}  // namespace eggshelf
