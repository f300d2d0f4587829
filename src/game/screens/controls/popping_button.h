#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Button;

/// Brings a button in and out with a pop; it works only while it is in.
class PoppingButton {
 public:
  void Show(Ref<Button> button, bool immediate = false, float delay = 0);
  void Hide(Ref<Button> button, bool immediate = false);

 private:
  Tween pop_;
};

/// What answers every button or tap that takes the player on: a pulse and a sound.
void PlayContinueFeedback();

}  // namespace eggshelf
