#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace eggshelf {

/// A box that each click ticks or clears.
class Toggle : public Control {
 public:
  /// Active while the toggle is on.
  Ref<Node> checkmark;
  Event<bool> OnValueChanged;

  bool isOn() const { return isOn_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Created() override { SetOnWithoutNotify(isOn_); }

  bool isOn_ = false;
};

}  // namespace eggshelf
