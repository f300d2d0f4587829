/*
 * Switches the screen at once, while the camera takes half a second; the tutorial is selected only
 * on its arrival.
 */
#include "game/phases/crash/crash_opening.h"

#include "game/camera/eye.h"
#include "game/screens/tutorials/tutorial_hint.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {

Tween OpenCrashView(Component* variant, Ref<Camera> phaseView, TutorialHint& hint) {
  constexpr float kCameraSeconds = 0.5f;
  UIScreens::Instance().GoToScreen(TypeScreen::CRASH_PHASE_SCREEN);
  // The hint is captured by reference, so it has to outlive the camera's move.
  return Eye::Instance()
      .DoCamera(phaseView, kCameraSeconds, Ease::Linear)
      .OnComplete(variant, [&hint] { hint.SelectTutorialOnStart(); });
}

}  // namespace eggshelf
