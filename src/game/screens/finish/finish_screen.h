#pragma once

#include "engine/ui/image.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class PointerDetecter;

/// Cheers the finished toy. A tap anywhere goes on.
class FinishScreen : public FadingScreen {
 public:
  /// Raised by every tap, so a listener that wants one must unsubscribe.
  Event<> OnOkButtonClick;

  Ref<PointerDetecter> pointerDetecter;
  /// The toy's rank in the fights.
  Ref<Image> starImage;

  void Show(bool immediately) override;
  void UpdateStarSprite(SpritePtr starSpirte) { starImage->sprite = std::move(starSpirte); }

 private:
  void Created() override;
  void Shown() override;
};

}  // namespace eggshelf
