#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "game/feedback/feedback_guard.h"
#include "game/feedback/vibration_initiator.h"
#include "game/flow/level_phase.h"
#include "game/phases/capsule/epic_offer.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class CapsuleShell;
class LinkModel;
class ParticleSystem;
class SoundData;

/// What the capsule variants share. Holding anywhere opens the capsule, letting go closes it again
/// and a tap gives it a push; far enough open, it goes on by itself and spills the toy's parts.
class HoldCapsulePhase : public Component, public ICapsulePhase {
 public:
  Ref<Camera> phaseView;
  VibrationPalleteType vibrationType = VibrationPalleteType::CapsuleOpen;
  // Speeds are in capsule time, from 0 to 1, a second.
  float animationSpeedRise = 3;
  float animationSpeedDrop = 3;
  float tapAnimationSpeedRise = 5;
  float clickDetectTime = 0.1f;  ///< Seconds of the longest hold that is still a tap.
  float openDetectTime = 0.9f;   ///< The capsule time from which it opens by itself.
  // The turn with which it pours the parts out, about its own axes.
  Vec3 openRotateAngle = kZero;
  float openRotateDuration = 0;
  Curve openRotateCurve = Curve::Linear();
  float delayToRotate = 0;
  /// The parts grow in instead of appearing at once.
  bool smoothLinkedModelScale = false;
  Ref<ParticleSystem> holdFx;
  Ref<ParticleSystem> openFx;
  Ref<ParticleSystem> openEpicFx;
  /// The epic effect emits only until the offer is made.
  bool needSetOpenFxEmission = true;
  std::shared_ptr<SoundData> holdSound;  ///< Without one, the standard capsule's.
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

  void ShowDelayTutorial() { hint.ShowDelayTutorial(); }
  bool IsOpenDetected() const { return isCapsuleOpenDetected_; }

 protected:
  /// Moves the capsule's time on by one frame.
  void FollowFinger();
  /// Plays the ordinary or the epic effect, unless one has played or the phase has ended.
  bool PlayOpenFxOnce();
  void StopHoldFx();
  /// The first call hands the toy over, or offers it.
  void OnCapsuleFullOpen();
  /// Makes it out of sight, unless it has been made.
  void MakeToy();

 private:
  virtual CapsuleShell& Shell() const = 0;
  /// Once, when there is no going back.
  virtual void OpenDetected() {}

  void OnTouchDownHandler();
  void OnTouchUpHandler();
  void Push();
  void Open(float speed);
  Sequence OfferingEpicToy();
  void OnAdsMediatorResult(AdsMediator::ResultMediator result);
  Sequence GetLoot();

  FeedbackGuard feedback_;
  Ref<IEpicToyScreen> epicToyScreen_;
  std::shared_ptr<ModelInfo> modelInfoFromStash_;
  Ref<LinkModel> linkModel_;
  Tween tapTweener_;
  float currentClickTime_ = 0;
  bool isHolding_ = false;
  bool isCapsuleOpenDetected_ = false;
  bool openFxExecuted_ = false;
  bool isCapsuleFullOpen_ = false;
  bool isOfferOpen_ = false;
};

}  // namespace eggshelf
