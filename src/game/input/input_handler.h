#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "game/save/singleton.h"

namespace eggshelf {

using TouchEvent = PointerEvent;

/// The surface behind the interface. Touches that no button takes become events for the phases.
class InputHandler : public Singleton<InputHandler>, public IPointerHandler, public IDragHandler {
 public:
  using InputDelegate = Event<const TouchEvent&>;

  static inline InputDelegate OnTouchEnter, OnTouchExit, OnTouchDown, OnTouchStay, OnTouchUp,
      OnTouchDrag, OnTouchBeginDrag, OnTouchEndDrag;

  /// The last pointer to go down, until any is lifted or leaves the surface: a phase that starts
  /// late can tell that a finger is on the screen already.
  static std::optional<TouchEvent>& data();
  /// Ends the owner's subscriptions to all eight events.
  static void Unsubscribe(const Object* owner);

  void OnPointerEnter(const TouchEvent& touch) override;
  void OnPointerExit(const TouchEvent& touch) override;
  void OnPointerDown(const TouchEvent& touch) override;
  void OnPointerUp(const TouchEvent& touch) override;
  void OnBeginDrag(const TouchEvent& touch) override { OnTouchBeginDrag(touch); }
  void OnDrag(const TouchEvent& touch) override { OnTouchDrag(touch); }
  void OnEndDrag(const TouchEvent& touch) override { OnTouchEndDrag(touch); }

 private:
  void Setup() override;
  void Update() override;

  std::map<int, TouchEvent> pointers_;
};

}  // namespace eggshelf
