/*
 * Passes a click on to the subscribers of OnClick, but only while IsInteractable holds.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace eggshelf {

class Button : public Control {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) OnClick();
  }
};

}  // namespace eggshelf
