/*
 * Follows each pointer from touch to lift and passes its events to the components concerned. Down
 * records under the pointer's id who is pressed and who would be dragged; BeginDrag, Drag and Up
 * work from that record, and Up erases it. A point is resolved by HitAt to a node on the front
 * canvas, from which HandlerOf climbs to a listener. TapPoint goes the other way and finds where a
 * touch would reach a given element.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/guard.h"
#include "engine/input/pointers.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

/// The nearest listening `Handler` at or above the node.
template <class Handler>
Component* HandlerOf(const Node* node) {
  // Inactive listeners are passed over, so a touch on them goes to one further up. A null node,
  // from a touch that hit nothing, gives null.
  for (; node; node = node->parent()) {
    for (Component* component : node->Components()) {
      if (dynamic_cast<Handler*>(component) && component->IsActiveAndEnabled()) return component;
    }
  }
  return nullptr;
}

template <class Handler>
void Tell(Component* component, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  // Checked at every call, because an earlier handler in the same event may have disabled or
  // doomed the component.
  if (!component || !component->IsActiveAndEnabled() || component->IsDoomed()) return;
  Guarded(component, [&] { (dynamic_cast<Handler*>(component)->*method)(event); });
}

}  // namespace

PointerRouter::PointerRouter() {
  Pointers& pointers = Service<Pointers>();
  pointers.OnDown.Subscribe(this, &PointerRouter::Down);
  pointers.OnBeginDrag.Subscribe(this, &PointerRouter::BeginDrag);
  pointers.OnDrag.Subscribe(this, &PointerRouter::Drag);
  pointers.OnUp.Subscribe(this, &PointerRouter::Up);
}

void PointerRouter::Add(Canvas* canvas) {
  // Adding a known canvas again moves it to the end, which puts it in front of others with the
  // same sorting order. Dead references are dropped on the way.
  std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known == canvas; });
  canvases_.push_back(canvas);
}

Node* PointerRouter::HitAt(Vec2 screenPoint) const {
  Node* best = nullptr;
  int bestOrder = std::numeric_limits<int>::min();
  for (const Canvas* canvas : canvases_) {
    // Equal orders pass, so among equals the canvas added last wins.
    if (!canvas || canvas->sortingOrder < bestOrder) continue;
    if (Node* hit = canvas->HitAt(screenPoint)) {
      best = hit;
      bestOrder = canvas->sortingOrder;
    }
  }
  return best;
}

bool PointerRouter::Reaches(const Node* element, Vec2 screenPoint) const {
  const Node* hit = HitAt(screenPoint);
  if (!hit || !hit->IsUnder(element)) return false;
  // A control inside the element keeps the touch for itself.
  const Component* handler = HandlerOf<IPointerHandler>(hit);
  return !handler || element->IsUnder(handler->node());
}

std::optional<Vec2> PointerRouter::TapPoint(const Node* element) const {
  const RectTransform* rect = element ? element->Get<RectTransform>() : nullptr;
  if (!rect || !rect->canvas() || !element->IsActiveInHierarchy()) return std::nullopt;
  const Control* control = element->Get<Control>();
  if (control && !control->IsInteractable()) return std::nullopt;

  const Rect area = rect->rect();
  // The middle is tried first, then the quarter points, so an element whose middle is covered can
  // still give a point. For an area of 200 by 100 from the origin, the order begins (100, 50),
  // (50, 50), (150, 50).
  for (const float y : {0.5f, 0.25f, 0.75f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      const Vec3 world = element->TransformPoint({area.min + area.Size() * Vec2{x, y}, 0});
      const Vec2 point = rect->canvas()->WorldToScreen(world);
      if (Rect{{0, 0}, kScreenSize}.Contains(point) && Reaches(element, point)) return point;
    }
  }
  return std::nullopt;
}

void PointerRouter::Down(const PointerEvent& event) {
  const Node* hit = HitAt(event.position);
  Component* pressed = HandlerOf<IPointerHandler>(hit);
  // The two are looked up separately: for a button in a scroll view, the button is pressed and the
  // view dragged. The empty hover makes the call below send an enter before the down.
  gestures_[event.pointerId] = {nullptr, pressed, HandlerOf<IDragHandler>(hit)};
  Hover(pressed, event);
  Tell(pressed, &IPointerHandler::OnPointerDown, event);
}

void PointerRouter::BeginDrag(const PointerEvent& event) {
  Gesture& gesture = gestures_[event.pointerId];
  if (!gesture.dragged || !gesture.dragged->IsActiveAndEnabled()) return;
  // A scroll view takes the finger away from the button that it began on.
  if (gesture.pressed && gesture.pressed->node() != gesture.dragged->node()) {
    // Clearing the pressed one means that lifting the finger later sends it neither a second up
    // nor a click. Where one node takes both, as a slider may, the press goes on.
    Tell(std::exchange(gesture.pressed, nullptr), &IPointerHandler::OnPointerUp, event);
  }
  Tell(gesture.dragged, &IDragHandler::OnBeginDrag, event);
}

void PointerRouter::Drag(const PointerEvent& event) {
  Hover(HandlerOf<IPointerHandler>(HitAt(event.position)), event);
  Tell(gestures_[event.pointerId].dragged, &IDragHandler::OnDrag, event);
}

void PointerRouter::Up(const PointerEvent& event) {
  const Gesture gesture = gestures_[event.pointerId];
  // Decided before anyone is told, since the up handler may move or hide what lies under the
  // finger. If nothing was pressed and nothing is hit, two nulls match, but Tell ignores null.
  const bool clicks =
      !event.cancelled && gesture.pressed == HandlerOf<IPointerHandler>(HitAt(event.position));
  Tell(gesture.pressed, &IPointerHandler::OnPointerUp, event);
  if (clicks) Tell(gesture.pressed, &IPointerHandler::OnPointerClick, event);
  if (event.dragging) Tell(gesture.dragged, &IDragHandler::OnEndDrag, event);
  Hover(nullptr, event);
  // Comes last: Hover needs the record to send the exit, and its lookup would create the entry
  // again.
  gestures_.erase(event.pointerId);
}

void PointerRouter::Hover(Component* handler, const PointerEvent& event) {
  // The new one is stored before the handlers run, and an unchanged one ends here, so a drag
  // within one element sends no repeated enters.
  Component* left = std::exchange(gestures_[event.pointerId].hovered, handler);
  if (left == handler) return;
  Tell(left, &IPointerHandler::OnPointerExit, event);
  Tell(handler, &IPointerHandler::OnPointerEnter, event);
}

}  // namespace eggshelf
