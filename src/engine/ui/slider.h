#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace eggshelf {

class Image;
class RectTransform;

/// A value set by pressing or dragging along the width of the rectangle.
class Slider : public Control, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Both optional: an image that is filled as far as the value, and a child that rides on it.
  Ref<Image> fill;
  Ref<RectTransform> handle;
  Event<float> OnValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Created() override { SetValueWithoutNotify(value_); }

  float value_ = 0;
};

}  // namespace eggshelf
