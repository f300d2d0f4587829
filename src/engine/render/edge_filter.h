#pragma once

#include "engine/core/work_crew.h"
#include "engine/render/picture.h"

namespace eggshelf {

/// Smooths the stair steps of a finished picture, by shading each step as the slope that it stands
/// for. Pixels whose alpha is low are left alone; the interface marks itself that way.
/// Without a GPU this beats a shader many times over, as it can hurry past what has no edge.
class EdgeFilter {
 public:
  struct alignas(4) Pixel {
    uint8_t r, g, b, a;
  };
  /// A pixel is to move `share` 256ths of the way toward a colour.
  struct Shade {
    uint32_t index;
    Pixel toward;
    uint32_t share;
  };

  void Smooth(Picture& picture);

 private:
  /// What the search of one band of rows found, by the band of the pixel that each shades.
  using Found = std::vector<std::vector<Shade>>;

  /// What was found from each band of rows. The picture changes only once all have been searched.
  std::vector<Found> bands_;
  WorkCrew crew_;
};

}  // namespace eggshelf
