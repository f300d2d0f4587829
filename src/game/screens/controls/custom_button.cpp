/*
 * Runs a button's pop-in, press scaling and click lock; `IsClickable` gates both the scaling and
 * the click.
 */
#include "game/screens/controls/custom_button.h"

namespace eggshelf {

void CustomButton::Enabled() {
  if (!notSetisClickableOnEnable) IsClickable = true;
  if (noShowingAnimation) return;
  node()->SetLocalScale(0);
  Timeline(node())
      .Append(tween::Scale(node(), 1.2f, 0.1f).Ease(Ease::OutCubic))
      .Append(tween::Scale(node(), 1.f, 0.05f).Ease(Ease::InCubic));
}

void CustomButton::ResetState() {
  tween::KillAll(node());
  StopSequences();
  Enabled();
}

void CustomButton::ScaleTo(float scale) {
  if (!IsClickable) return;
  buttonScaleTweener_.Kill();
  buttonScaleTweener_ = tween::Scale(node(), scale, 0.2f);
}

void CustomButton::OnPointerClick(const PointerEvent&) {
  if (!IsClickable) return;
  // Set before the listeners run, so one of them can unlock the button again without this line
  // undoing it.
  IsClickable = reusable;
  OnClickAction();
}

}  // namespace eggshelf
