#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Camera;
class TutorialHint;

/// How every foil variant begins: its screen comes up, the camera flies to its view, and then the
/// hint has its turn. `hint` is a member of `variant`. Gives the camera's tween.
Tween OpenFoilView(Component* variant, Ref<Camera> phaseView, TutorialHint& hint,
                   Ease ease = Ease::Linear);

}  // namespace eggshelf
