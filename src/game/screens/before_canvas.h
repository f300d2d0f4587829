// 3D things that a screen presents: they hang on the interface's camera, in front of the canvas.
#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// A new copy. `planeOffset` is from the middle of the canvas, in the camera's space.
Node* PlaceBeforeCanvas(const Template& thing, Vec3 planeOffset, float scale);
/// Takes an egg there from where it is, and stands it upright.
void ShowUpEgg(Node* egg, Vec3 planeOffset, float scale, float seconds);

}  // namespace eggshelf
