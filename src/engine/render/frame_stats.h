#pragma once

namespace eggshelf {

/// What one frame cost, in all its passes together.
struct FrameStats {
  int triangles = 0;
  int draws = 0;
  /// Variants that the warm-up missed.
  int shadersCompiled = 0;
};

}  // namespace eggshelf
