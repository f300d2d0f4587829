/*
 * Binds a slider and its label to one tuning value, picked by `sliderType`. Enabling loads the
 * current value into the slider and listens; each change is written back and printed.
 */
#include "game/phases/foil/smooth_slider.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/phases/foil/foil.h"

namespace eggshelf {

void SmoothSlider::Enabled() {
  const FoilTuning& tuning = Service<FoilTuning>();
  switch (sliderType) {
    case SliderType::Smooth:
      return Follow(tuning.deltaSmooth, &SmoothSlider::OnValueSmoothChanged);
    case SliderType::Limit:
      return Follow(tuning.deltaLimit, &SmoothSlider::OnValueLimitChanged);
    case SliderType::Inercia:
      return Follow(tuning.InerciaDuration, &SmoothSlider::OnValueInerciaChanged);
  }
}

void SmoothSlider::Disabled() {
  // Pairs with the subscription in Follow(), so that enabling again does not stack handlers.
  if (slider) slider->OnValueChanged.Unsubscribe(this);
}

void SmoothSlider::Follow(float value, void (SmoothSlider::*onChanged)(float)) {
  // Set silently and before subscribing; the handler is then called once by hand, so the label
  // shows the value straight away.
  slider->SetValueWithoutNotify(value);
  slider->OnValueChanged.Subscribe(this, onChanged);
  (this->*onChanged)(value);
}

void SmoothSlider::OnValueSmoothChanged(float value) {
  Service<FoilTuning>().deltaSmooth = value;
  text->text = fmt::format("{:.1f}", value);
}

void SmoothSlider::OnValueLimitChanged(float value) {
  Service<FoilTuning>().deltaLimit = value;
  text->text = fmt::format("{:.3f}", value);
}

void SmoothSlider::OnValueInerciaChanged(float value) {
  Service<FoilTuning>().InerciaDuration = value;
  text->text = fmt::format("{:.2f}", value);
}

}  // namespace eggshelf
