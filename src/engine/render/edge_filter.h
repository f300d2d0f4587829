#pragma once

#include "engine/render/picture.h"

namespace eggshelf {

/// Smooths the stair steps of a finished picture, by shading each step as the slope that it stands
/// for. Pixels whose alpha is low are left alone; the interface marks itself that way.
/// Without a GPU this beats a shader many times over, as it can hurry past what has no edge.
void SmoothEdges(const Picture& picture, Picture& result);

}  // namespace eggshelf
