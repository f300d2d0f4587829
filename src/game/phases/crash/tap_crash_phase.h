#pragma once

#include <memory>

#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/crash/crash_finale.h"
#include "game/phases/crash/first_side_turn.h"
#include "game/phases/crash/part_hit.h"
#include "game/phases/crash/reload_timer.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class BreakableShell;
class Camera;
class SoundData;

/// A crash variant without a tool to steer: a touch strikes the part under it, and a dragging
/// finger strikes again each time that the reload has run out. A variant says what a strike does.
class TapCrashPhase : public Component, public ICrashPhase {
 public:
  Ref<Camera> phaseView;
  Ref<EggSpot> eggSpot;
  LayerMask hitMask = kRaycastLayers;
  std::shared_ptr<SoundData> phaseStartSound;  // Optional.
  ReloadTimer reload;
  FirstSideTurn firstSide;  // Without a probe the stand never turns.
  CrashFinale finale;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  /// What is being broken, from `Initialize` on.
  Ref<BreakableShell> shell() const { return shell_; }

 protected:
  /// What waits for the delayed start.
  enum class HeldBack { Nothing, Timers, TimersAndTouches };

  TapCrashPhase(TutorialHint::Flag hintFlag, float startDelay, HeldBack heldBack)
      : hintFlag_(hintFlag), startDelay_(startDelay), heldBack_(heldBack) {}

  virtual void CheckForHit(Vec2 screenPos);
  /// Starts `Hiding`. A variant without an egg calls it when its last target is gone.
  void OnAllEggKilledHandler();

  /// Whose turn it is to shoot.
  template <class Gun>
  const Gun& NextOf(const std::vector<Gun>& guns) const {
    return guns.at(blasterShootId_ % std::max<size_t>(guns.size(), 1));
  }

  /// The usual end of `Hiding`: the next step gets the capsule, and the pieces finish falling.
  Sequence HandingOver(Action hideProps = {});

 private:
  /// Makes the egg, or finds it; null where there is none.
  virtual BreakableShell* PrepareEgg() = 0;
  virtual void BringIn() = 0;
  virtual void PlayStartSound();
  virtual void OnCameraArrived() {}
  virtual std::optional<PartHit> TargetUnder(Vec2 screenPos) const {
    return PartUnder(screenPos, hitMask);
  }
  /// Counts as a shot, for the reload and for `NextOf`.
  virtual void Strike(const PartHit& hit) = 0;
  /// From the fall of the last part until `OnComplete`, and beyond.
  virtual Sequence Hiding() = 0;

  void Update() override;

  void InitializeHandlers();
  void ResetHandlers();
  Sequence DelayedInitialize();
  bool TakesTouches() const { return isInitialized_ || heldBack_ != HeldBack::TimersAndTouches; }
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchDragHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);

  const TutorialHint::Flag hintFlag_;
  const float startDelay_;
  const HeldBack heldBack_;
  Ref<BreakableShell> shell_;
  size_t blasterShootId_ = 0;
  bool isInitialized_ = false;
  bool isCompelted_ = false;
};

}  // namespace eggshelf
