#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"

namespace eggshelf {

/// A button that pops in when enabled, shrinks while pressed and locks itself after a click.
class CustomButton : public Component, public IPointerHandler {
 public:
  float scaleOnPress = 0.9f;
  /// A click does not lock it.
  bool reusable = false;
  bool notSetisClickableOnEnable = false;
  bool noShowingAnimation = false;
  bool IsClickable = false;
  Event<> OnClickAction;

  void Active() { node()->SetActive(true); }
  void Disable() { node()->SetActive(false); }
  void InvokeOnClickAction() { OnClickAction(); }
  void ResetState();

  void OnPointerDown(const PointerEvent&) override { ScaleTo(scaleOnPress); }
  void OnPointerUp(const PointerEvent&) override { ScaleTo(1); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Enabled() override;
  void ScaleTo(float scale);

  Tween buttonScaleTweener_;
};

}  // namespace eggshelf
