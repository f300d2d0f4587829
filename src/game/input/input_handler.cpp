/*
 * Turns pointer callbacks into the static touch events. It keeps the pointers that are present in
 * a map by id, and the last one to go down in a service outside the handler. Enter or down adds a
 * pointer to the map, up or exit removes it, and in between Update raises OnTouchStay for it.
 */
#include "game/input/input_handler.h"

#include "engine/scene/world.h"

namespace eggshelf {
namespace {

struct LastTouch {
  std::optional<TouchEvent> down;
};

}  // namespace

std::optional<TouchEvent>& InputHandler::data() { return Service<LastTouch>().down; }

void InputHandler::Unsubscribe(const Object* owner) {
  for (InputDelegate* event : {&OnTouchEnter, &OnTouchExit, &OnTouchDown, &OnTouchStay, &OnTouchUp,
                               &OnTouchDrag, &OnTouchBeginDrag, &OnTouchEndDrag}) {
    event->Unsubscribe(owner);
  }
}

void InputHandler::Setup() {
  // A finger that was down when the scene was reloaded is never reported as lifted.
  data().reset();
}

void InputHandler::OnPointerEnter(const TouchEvent& touch) {
  pointers_.try_emplace(touch.pointerId, touch);
  OnTouchEnter(touch);
}

void InputHandler::OnPointerExit(const TouchEvent& touch) {
  OnTouchExit(touch);
  pointers_.erase(touch.pointerId);
  data().reset();
}

void InputHandler::OnPointerDown(const TouchEvent& touch) {
  // Stored before the event is raised, so a listener of OnTouchDown already finds the touch in
  // data().
  data() = touch;
  // A pointer that entered before it went down keeps its first entry, as try_emplace never
  // overwrites.
  pointers_.try_emplace(touch.pointerId, touch);
  OnTouchDown(touch);
}

void InputHandler::OnPointerUp(const TouchEvent& touch) {
  // Cleared before the event, unlike on exit, so a listener of OnTouchUp finds no finger down.
  data().reset();
  OnTouchUp(touch);
  pointers_.erase(touch.pointerId);
}

void InputHandler::Update() {
  for (const auto& [id, touch] : pointers_) OnTouchStay(touch);
}

}  // namespace eggshelf
