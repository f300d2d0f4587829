#pragma once

#include <array>

#include "game/feedback/feedback_guard.h"
#include "game/flow/level_phase.h"
#include "game/input/input_handler.h"
#include "game/phases/egg_by_set.h"
#include "game/phases/foil/egg_arrival.h"
#include "game/phases/foil/paced_pulses.h"
#include "game/screens/tutorials/tutorial_hint.h"

namespace eggshelf {

class Camera;
class Foil;
class ParticleSystem;

/// Swipes peel the foil off the front of the egg and then, once it has turned, off its back.
class StandartFoilPhase : public Component, public IFoilPhase {
 public:
  /// The sheets of one side, which move together.
  struct FoilPair {
    std::vector<Ref<Foil>> foilPair;

    void UpdateTargetAnimationTime(float time) const;
    void UnGrip() const;
    void OnBigSwipe(float bigSwipeDuration) const;
    bool IsComplete() const;
  };

  Ref<Camera> phaseView;
  Ref<Node> eggSpot;
  std::array<FoilPair, 2> foilPairs;  // Front, back.
  std::vector<Ref<ParticleSystem>> completeFxes;
  VibrationPalleteType vibrationPalleteType = VibrationPalleteType::StandartFoil;
  EggBySet egg;
  EggArrival arrival;
  TutorialHint hint;

  void Initialize(const LevelPhase& levelPhase) override;
  void Play() override;
  void End() override;

 private:
  std::vector<Ref<Foil>> Sheets() const;
  void InitializeHandlers();
  void ResetHandlers();
  void MoveStashedEgg();
  void OnTouchDownHandler(const TouchEvent& touch);
  void OnTouchDragHandler(const TouchEvent& touch);
  void OnTouchUpHandler(const TouchEvent& touch);
  Sequence VibratingBigSwipe();
  void OnFoilCompleteHandler(Foil* foil);
  void OnCompleteFx();
  Sequence DelayedCompleteDetect();

  const FoilPair* currentFoilPair_ = nullptr;  // Under the finger that is down.
  float lastDelta_ = 0;                        // In screen heights.
  bool secondFoil_ = false;
  bool isCompelted_ = false;
  SequenceHandle bigSwipeVibroCor_;
  PacedPulses pulses_;
  FeedbackGuard feedback_;
};

}  // namespace eggshelf
