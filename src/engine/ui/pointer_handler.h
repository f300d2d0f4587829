// What a component implements to hear of touches. Its node's rectangle then takes them, with or
// without a picture, and so does whatever blocks them below it.
#pragma once

#include "engine/input/pointer_event.h"

namespace eggshelf {

class IPointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Comes to the one that heard the pointer go down, wherever it is lifted.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Down and up on the same element, and not dragged off by a scroll view in between.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPointerHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace eggshelf
