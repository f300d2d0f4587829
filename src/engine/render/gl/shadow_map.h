#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/painter.h"
#include "engine/render/shadow_picture.h"

namespace eggshelf {

/// A small, blurred picture of the casters from the light, fitted around those in view.
class ShadowMap {
 public:
  explicit ShadowMap(Painter& painter);

  /// Draws the map and tells the painter of it, unless nothing casts or nothing receives.
  void Update(std::span<const VisibleDraw> draws);

 private:
  void Fit(std::span<const VisibleDraw* const> casters);

  Painter& painter_;
  ShadowPicture picture_;
};

}  // namespace eggshelf
