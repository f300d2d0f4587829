#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"

namespace eggshelf {

class Canvas;
class Component;
class Node;

/// The service that hands each pointer to the frontmost element under it.
class PointerRouter : public Object {
 public:
  PointerRouter();

  void Add(Canvas* canvas);

  /// The frontmost element that takes touches at this pixel, or null.
  Node* HitAt(Vec2 screenPoint) const;
  /// Whether a touch here would land on this element or on a part of it.
  bool Reaches(const Node* element, Vec2 screenPoint) const;
  /// A pixel at which a tap would now work this element; none while it is hidden, covered or
  /// switched off.
  std::optional<Vec2> TapPoint(const Node* element) const;

 private:
  struct Gesture {
    Ref<Component> hovered;
    Ref<Component> pressed;
    Ref<Component> dragged;
  };

  void Down(const PointerEvent& event);
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Up(const PointerEvent& event);
  void Hover(Component* handler, const PointerEvent& event);

  std::vector<Ref<Canvas>> canvases_;
  std::map<int, Gesture> gestures_;
};

}  // namespace eggshelf
