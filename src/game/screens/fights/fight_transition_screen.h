#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/screens/screen_element.h"

namespace eggshelf {

class Curtain;
class Image;

/// The wipe that covers the way into a fight and out of it.
class FightTransitionScreen : public Component, public IScreenElement {
 public:
  /// Its material covers the screen as "_Scale" goes from 0 to 1.
  Ref<Image> maskImage;
  /// On the mask, to spare the cameras behind it what it covers.
  Ref<Curtain> curtain;
  float startValue = 0;
  float fadeDuration = 0.5f;  // seconds
  Curve fadeInCurve = Curve::Linear();
  Curve fadeOutCurve = Curve::Linear();

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  Sequence FadeIn() { return Fading(0, 1, fadeInCurve); }
  Sequence FadeOut() { return Fading(1, 0, fadeOutCurve); }

 private:
  void Created() override { SetScale(startValue); }
  Sequence Fading(float from, float to, Curve curve);
  void SetScale(float scale);
};

}  // namespace eggshelf
