#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

class Button;

/// Lets the player look at the toy on its shelf for as long as they like.
class ShelvesScreen : public FadingScreen {
 public:
  Event<> OnAcceptButtonClick;

  Ref<Button> acceptButton;

 private:
  void Created() override;
};

}  // namespace eggshelf
