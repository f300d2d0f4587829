/*
 * Turns a marker's change of state into a colour or, for the unique last step, into a picture and
 * a tick. Become stores the new state before it draws, so the drawing methods read currentState_
 * as the state to show. An immediate change sets the look without a transition, though the pulse
 * of an active last step still starts.
 */
#include "game/screens/widgets/level_widget_step.h"

#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"

namespace eggshelf {
namespace {

constexpr float kChangeSeconds = 0.3f;

void Pop(Node* node, bool immediate) {
  if (immediate) return node->SetLocalScale(1);
  tween::PopIn(node);
}

}  // namespace

void LevelWidgetStep::Become(StepState state, Color color, bool immediate) {
  // A repeated state draws nothing. ProgressWidget completes the earlier markers again on each
  // update and relies on this not to replay their tweens.
  if (std::exchange(currentState_, state) == state) return;
  if (isUniqueLastStep) {
    ShowFinalState(immediate);
  } else {
    ShowColor(color, immediate);
  }
}

void LevelWidgetStep::ShowColor(Color color, bool immediate) {
  if (immediate) {
    inCircleImage->color = color;
    return;
  }
  tween::Tint(inCircleImage, color, kChangeSeconds);
  if (currentState_ == StepState::Clear) return;
  // Finishes a punch that is still running, so that the next one starts from the circle's normal
  // scale and quick changes do not add up.
  punch_.Complete();
  punch_ = tween::PunchScale(outCircleImage->node(), Vec3(0.2f), 0.15f, 1, 1).Ease(Ease::InCubic);
}

void LevelWidgetStep::ShowFinalState(bool immediate) {
  KillPulsing();
  if (currentState_ == StepState::Completed) {
    Pop(completeCrossTransform, immediate);
    return;
  }
  if (currentState_ == StepState::Clear && !immediate) {
    tween::Scale(completeCrossTransform, 0.f, kChangeSeconds);
  } else {
    completeCrossTransform->SetLocalScale(0);
  }
  Pop(uniqueImage->node(), immediate);
  if (currentState_ != StepState::Active) return;
  Pulsing();
  // Holds the pulse back for 0.3 seconds, because the pop above scales the same node.
  if (!immediate) pulsingTweener_.Delay(kChangeSeconds);
}

void LevelWidgetStep::Pulsing() {
  if (!isUniqueLastStep) return;
  KillPulsing();
  // From a scale of 1, whatever a pop has made of it just now.
  Node* picture = uniqueImage->node();
  pulsingTweener_ =
      tween::Float(picture, 1, uniqueImagePulsingStrength, uniqueImagePulsingFrequency,
                   [picture](float scale) { picture->SetLocalScale(scale); })
          .Ease(uniqueImagePulsingCurve)
          .Loops(kForever);
}

}  // namespace eggshelf
