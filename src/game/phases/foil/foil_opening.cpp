/*
 * Switches to the foil screen, starts a camera flight of 0.9 seconds and returns its tween, so
 * that a caller can tie its own step to the landing; the hint is captured by reference and must
 * outlive the flight.
 */
#include "game/phases/foil/foil_opening.h"

#include "game/camera/eye.h"
#include "game/screens/tutorials/tutorial_hint.h"
#include "game/screens/ui_screens.h"

namespace eggshelf {

Tween OpenFoilView(Component* variant, Ref<Camera> phaseView, TutorialHint& hint, Ease ease) {
  constexpr float kCameraSeconds = 0.9f;
  UIScreens::Instance().GoToScreen(TypeScreen::FOIL_PHASE_SCREEN);
  return Eye::Instance().DoCamera(phaseView, kCameraSeconds, ease).OnComplete(variant, [&hint] {
    hint.SelectTutorialOnStart();
  });
}

}  // namespace eggshelf
