#pragma once

#include "engine/render/edge_filter.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/graphics.h"

namespace eggshelf {

/// The target that the scene is drawn into, and the way from there to a picture with smooth edges.
class FrameBuffers {
 public:
  FrameBuffers(GpuStore& store, glm::ivec2 size, EdgeSmoothing smoothing);

  bool Matches(glm::ivec2 size, EdgeSmoothing smoothing) const {
    return size == scene_.size() && smoothing == smoothing_;
  }
  const RenderTarget& scene() const { return scene_; }

  /// Makes the finished picture out of the scene.
  void Resolve();
  const RenderTarget& finished() const { return merged_ ? *merged_ : scene_; }
  /// Shows the finished picture at a size in the middle of the window, with bars around it.
  void Present(glm::ivec2 windowSize, glm::ivec2 size) const;

 private:
  GpuStore& store_;
  EdgeSmoothing smoothing_;
  RenderTarget scene_;
  std::optional<RenderTarget> merged_;  // Where a multisampled scene's samples are merged.
  std::optional<EdgeFilter> filter_;
  Picture drawn_;
};

}  // namespace eggshelf
