#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace eggshelf {

class RectTransform;

/// A window onto a larger child that is dragged, glides on and springs back from its ends. Put a
/// `RectMask` on the same node. While disabled it stands still.
class ScrollView : public Component, public IDragHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void LateUpdate() override;
  void Disabled() override;
  /// The move that would bring the content back within its ends.
  Vec2 Overshoot() const;
  void Move(Vec2 offset);

  std::optional<int> draggingPointer_;
  Vec2 draggedThisFrame_{0, 0};
  Vec2 velocity_{0, 0};
};

}  // namespace eggshelf
