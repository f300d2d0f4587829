/*
 * Declares a slider component that edits one tuning value and prints it in a label.
 */
#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

class Slider;
class Text;

/// A developer's slider for one value of `FoilTuning`.
class SmoothSlider : public Component {
 public:
  enum class SliderType { Smooth, Limit, Inercia };

  Ref<Text> text;
  // Read when the component is enabled; a later change takes effect at the next enabling.
  SliderType sliderType = SliderType::Smooth;
  Ref<Slider> slider;

  void OnValueSmoothChanged(float value);
  void OnValueLimitChanged(float value);
  void OnValueInerciaChanged(float value);

 private:
  void Enabled() override;
  void Disabled() override;

  void Follow(float value, void (SmoothSlider::*onChanged)(float));
};

}  // namespace eggshelf
