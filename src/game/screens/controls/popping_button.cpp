/*
 * Shows and hides a button through its scale, while `interactable` switches at once, even if a pop
 * is delayed or still running. One tween handle serves both directions.
 */
#include "game/screens/controls/popping_button.h"

#include "engine/ui/button.h"
#include "engine/ui/interface_tweens.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

void PoppingButton::Show(Ref<Button> button, bool immediate, float delay) {
  // Needed for an immediate call too: a pop still running would go on changing the scale set
  // below.
  pop_.Kill();
  button->interactable = true;
  if (immediate) return button->node()->SetLocalScale(1);
  pop_ = tween::PopIn(button->node(), delay);
}

void PoppingButton::Hide(Ref<Button> button, bool immediate) {
  pop_.Kill();
  button->interactable = false;
  // A button that is gone already must not swell up just to leave again.
  if (immediate || button->node()->localScale() == kZero) return button->node()->SetLocalScale(0);
  pop_ = tween::PopOut(button->node());
}

void PlayContinueFeedback() {
  VibrationInitiator::Instance().QuickVibrate();
  Sound::Instance().NextPhase();
}

}  // namespace eggshelf
