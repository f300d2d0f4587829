#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// The title and the loading bar, over everything, with the `GameInit` that fills it.
Template LoadingScreenTemplate();

}  // namespace eggshelf
