/*
 * Flips on a click while interactable, keeps the checkmark in step, and notifies only when the
 * state really changes.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

namespace eggshelf {

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnWithoutNotify(on);
  OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  isOn_ = on;
  if (checkmark) checkmark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn_);
}

}  // namespace eggshelf
