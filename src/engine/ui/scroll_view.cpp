/*
 * Moves the content directly on each drag event and sums those moves for the frame. `LateUpdate`
 * turns the sum into a velocity while the pointer holds, and after release lets the content glide
 * and spring back. The first pointer to begin a drag owns it until it ends; others are ignored.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {
namespace {

constexpr float kGripBeyondEnds = 0.3f;
// Rates of decay, per second.
constexpr float kGlideDecay = 3;
constexpr float kSpringDecay = 14;
constexpr float kVelocityMemory = 20;

// An exponential of the frame time, so the motion hardly depends on the frame rate.
float Kept(float decay) { return std::exp(-decay * Time::RealDelta()); }

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (draggingPointer_) return;
  draggingPointer_ = event.pointerId;
  velocity_ = {0, 0};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const RectTransform* window = RectTransform::Of(node());
  // Both ends are converted to the window's own space, so the content follows the pointer at any
  // canvas scale.
  const auto from = window->ScreenToLocal(event.position - event.delta);
  const auto to = window->ScreenToLocal(event.position);
  if (draggingPointer_ != event.pointerId || !from || !to) return;
  Vec2 offset = *to - *from;
  const Vec2 back = Overshoot();
  for (int axis = 0; axis < 2; ++axis) {
    // Opposite signs mean a pull further out, where 10 units of drag move the content by 3.
    if (back[axis] * offset[axis] < 0) offset[axis] *= kGripBeyondEnds;
  }
  draggedThisFrame_ += offset;
  Move(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer_ == event.pointerId) draggingPointer_.reset();
}

void ScrollView::Disabled() {
  draggingPointer_.reset();
  velocity_ = {0, 0};
}

void ScrollView::LateUpdate() {
  const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
  if (Time::RealDelta() <= 0) return;
  if (draggingPointer_) {
    // Frames without movement pull the velocity towards zero, so a pointer that rests before
    // lifting throws nothing.
    velocity_ = glm::mix(dragged / Time::RealDelta(), velocity_, Kept(kVelocityMemory));
    return;
  }
  const Vec2 back = Overshoot();
  for (int axis = 0; axis < 2; ++axis) {
    velocity_[axis] *= Kept(back[axis] == 0 ? kGlideDecay : 2 * kSpringDecay);
  }
  Move(velocity_ * Time::RealDelta() + back * (1 - Kept(kSpringDecay)));
}

// A window from 0 to 100 with content 300 wide allows a corner from -200 to 0, so a corner at 30
// gives -30. The content has to be a direct child, as its local position is compared with the
// window's rectangle.
Vec2 ScrollView::Overshoot() const {
  const Rect window = RectTransform::Of(node())->rect();
  const Vec2 spare = content->size() - window.Size();
  const Vec2 corner = Vec2(content->node()->localPosition()) + content->rect().min;
  // Content that is smaller than the window rests on the side of its pivot.
  const Vec2 slack = glm::max(-spare, 0.f) * content->pivot();
  return glm::clamp(corner, window.min + slack - glm::max(spare, 0.f), window.min + slack) - corner;
}

void ScrollView::Move(Vec2 offset) {
  content->SetAnchoredPosition(content->anchoredPosition() + offset * Vec2(horizontal, vertical));
}

}  // namespace eggshelf
