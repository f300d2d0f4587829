#pragma once

#include <string>

#include "engine/render/texture.h"

namespace eggshelf {

/// Draws an SVG document at this size in pixels.
Texture RasteriseSvg(const std::string& svg, int width, int height);

/// Gives transparent pixels the colour of the nearest visible one. Filtering mixes them into the
/// edge, and their black would show as a dark fringe.
void BleedColors(Texture& texture);

}  // namespace eggshelf
