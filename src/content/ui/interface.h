#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// The whole interface: its camera and canvas, the touch surface, `UIScreens` and every screen.
Template InterfaceTemplate();

}  // namespace eggshelf
