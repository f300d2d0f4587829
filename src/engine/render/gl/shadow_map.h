#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/render_target.h"

namespace eggshelf {

/// A small, blurred picture of the casters from the light, fitted around those in view.
class ShadowMap {
 public:
  explicit ShadowMap(Painter& painter);

  /// Draws the map and tells the painter of it, unless nothing casts or nothing receives.
  void Update(std::span<const VisibleDraw> draws);

 private:
  void Fit(std::span<const VisibleDraw* const> casters);
  void Blur(const RenderTarget& from, const RenderTarget& to, Vec2 direction);

  Painter& painter_;
  RenderTarget map_;
  RenderTarget halfBlurred_;
  Material blur_{"Blur"};
};

}  // namespace eggshelf
