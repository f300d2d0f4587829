#pragma once

#include "engine/render/gl/painter.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/graphics.h"

namespace eggshelf {

/// The target that the scene is drawn into, and the way from there to a picture with smooth edges.
class FrameBuffers {
 public:
  FrameBuffers(Painter& painter, glm::ivec2 size, EdgeSmoothing smoothing);

  bool Matches(glm::ivec2 size, EdgeSmoothing smoothing) const {
    return size == scene_.size() && smoothing == smoothing_;
  }
  const RenderTarget& scene() const { return scene_; }

  /// Smooths the scene into a target of its own, which it returns.
  const RenderTarget& Resolve();
  /// Smooths the scene into a rectangle of the window, and darkens the rest.
  void Present(glm::ivec2 windowSize, glm::ivec2 size);

 private:
  void SmoothInto(glm::ivec2 corner);

  Painter& painter_;
  EdgeSmoothing smoothing_;
  RenderTarget scene_;
  RenderTarget smooth_;
  Material filter_{"SmoothEdges"};
};

}  // namespace eggshelf
