#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

/// Tells the player that there is no internet connection.
class PopupMessage : public Component, public IScreenElement {
 public:
  Ref<CanvasGroup> group;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  /// Shows it for two seconds of real time.
  void ShowMessage();

 private:
  Sequence HidingSoon();

  ScreenFade fade_;
};

}  // namespace eggshelf
