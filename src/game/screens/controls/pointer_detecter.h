/*
 * Passes a press on its node to the subscribers at once, without the pointer event's details.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace eggshelf {

/// A tap-anywhere area.
class PointerDetecter : public Component, public IPointerHandler {
 public:
  Event<> OnPointerDownAction;

  void OnPointerDown(const PointerEvent&) override { OnPointerDownAction(); }
};

}  // namespace eggshelf
