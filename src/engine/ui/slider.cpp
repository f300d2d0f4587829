/*
 * Turns the pointer's place along the track into a value, and shows that value as the fill's share
 * and the handle's anchors. Input goes through `SetValue`, which notifies.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {

void Slider::SetValue(float value) {
  // Compared after rounding and clamping, so a drag within one step stays silent.
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) OnValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Clamping comes last, so a fractional limit wins: 2.7 rounds to 3 and ends at a maximum of 2.5.
  value_ = glm::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
  const float share = InverseLerp(minValue, maxValue, value_);
  if (fill) fill->fillAmount = share;
  if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const RectTransform* track = RectTransform::Of(node());
  const std::optional<Vec2> point = track->ScreenToLocal(event.position);
  if (!point || !IsInteractable()) return;
  const Rect area = track->rect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, point->x)));
}

}  // namespace eggshelf
