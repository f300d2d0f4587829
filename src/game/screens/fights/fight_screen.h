#pragma once

#include "engine/core/event.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

class Button;

/// A screen with a way out and a way into a fight.
class FightButtonsScreen : public FadingScreen {
 public:
  Event<> OnCloseButtonClick, OnFightButtonClick;

  Ref<Button> closeButton, fightButton;

 private:
  void Created() override;
};

/// Lies over a fight.
class FightScreen : public FightButtonsScreen {
 public:
  void OfferButtons(bool areOffered);
};

}  // namespace eggshelf
