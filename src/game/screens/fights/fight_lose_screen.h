#pragma once

#include "engine/core/event.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class Button;
class PointerDetecter;

/// A lost fight. The first is left by a button, later ones by a tap anywhere.
class FightLoseScreen : public FadingScreen {
 public:
  Event<> OnOkButtonClick;

  Ref<PointerDetecter> pointerDetecter;
  Ref<Button> okButton;
  Ref<Node> tapToContinueInfo;

  /// Always at once.
  void Show(bool immediately) override;

 private:
  void Created() override;
};

}  // namespace eggshelf
