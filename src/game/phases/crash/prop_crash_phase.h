#pragma once

#include "engine/physics/physics.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/crash/crash_finale.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class SoundData;

/// A crash variant with a prop in place of the egg. It is worked by lifting the finger, and tells
/// when it is used up.
class PropCrashPhase : public Component, public ICrashPhase {
 public:
  Ref<Camera> phaseView;
  LayerMask hitMask = kRaycastLayers;
  std::shared_ptr<SoundData> phaseStartSound;  // Optional.
  CrashFinale finale;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  std::optional<RaycastHit> CheckHit(Vec2 screenPos) const;

 protected:
  /// Seconds from `Complete` to `OnComplete`.
  explicit PropCrashPhase(float finaleSeconds) : finaleSeconds_(finaleSeconds) {}

  /// The prop is used up. Only the first call counts.
  void Complete();
  bool isCompelted() const { return isCompelted_; }

 private:
  virtual void PrepareProp() = 0;
  virtual void OnTouchUpHandler(const TouchEvent& touch) = 0;
  /// What the variant adds to the finale.
  virtual void OnCompleteFx() {}

  Sequence Hiding();

  const float finaleSeconds_;
  bool isCompelted_ = false;
};

}  // namespace eggshelf
