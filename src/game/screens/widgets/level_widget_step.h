/*
 * Holds the parts, the colours and the state of one marker, whose owner moves it along by calling
 * Clear, Active and Complete. The colours and circles serve ordinary markers; the picture, the
 * tick and the pulse serve the unique last one. Which of the two looks applies is read from
 * isUniqueLastStep at each change.
 */
#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Image;

/// One marker of a progress row.
class LevelWidgetStep : public Component {
 public:
  // None is the state before the first change, so that a Clear on a new marker is drawn and not
  // taken for a repeat.
  enum class StepState { None, Clear, Active, Completed };

  Ref<Node> leftLine, rightLine;
  Ref<Image> outCircleImage, inCircleImage;
  Color clearStepColor = kWhite;
  Color activeStepColor = kWhite;
  Color completedStepColor = kWhite;

  /// The final marker shows a picture that pulses and a tick, in place of the colours.
  bool isUniqueLastStep = false;
  Ref<Image> uniqueImage;
  Ref<Node> completeCrossTransform;
  // Runs between a scale of 1 and uniqueImagePulsingStrength. At its midpoint it is 1, so the
  // picture reaches 1.2 after 0.45 seconds and is back at 1 after 0.9, which lets the loop repeat
  // without a jump.
  Curve uniqueImagePulsingCurve{{0, 0}, {0.5f, 1}, {1, 0}};
  float uniqueImagePulsingStrength = 1.2f;
  float uniqueImagePulsingFrequency = 0.9f;  ///< Seconds for one pulse.

  StepState CurrentState() const { return currentState_; }
  bool IsUniqueLastStep() const { return isUniqueLastStep; }
  void Clear(bool immediate) { Become(StepState::Clear, clearStepColor, immediate); }
  void Active(bool immediate) { Become(StepState::Active, activeStepColor, immediate); }
  void Complete(bool immediate) { Become(StepState::Completed, completedStepColor, immediate); }
  void SetAsFirst() { leftLine->SetActive(false); }
  void SetAsLast() { rightLine->SetActive(false); }
  void Pulsing();
  void KillPulsing() { pulsingTweener_.Complete(); }

 private:
  void Become(StepState state, Color color, bool immediate);
  void ShowColor(Color color, bool immediate);
  void ShowFinalState(bool immediate);

  StepState currentState_ = StepState::None;
  Tween pulsingTweener_;
  Tween punch_;
};

}  // namespace eggshelf
