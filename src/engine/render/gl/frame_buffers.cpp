#include "engine/render/gl/frame_buffers.h"

namespace eggshelf {
namespace {

constexpr Color kBarColor = Rgb(0x2B1F4A);

}  // namespace

FrameBuffers::FrameBuffers(Painter& painter, glm::ivec2 size, EdgeSmoothing smoothing)
    : painter_(painter),
      smoothing_(smoothing),
      scene_(painter.store, size,
             smoothing == EdgeSmoothing::Multisample ? RenderTarget::Kind::Multisampled
                                                     : RenderTarget::Kind::WithDepth),
      smooth_(painter.store, size, RenderTarget::Kind::Flat) {
  filter_.SetMainTexture(scene_.texture());
}

const RenderTarget& FrameBuffers::Resolve() {
  smooth_.Bind();
  SmoothInto({0, 0});
  return smooth_;
}

void FrameBuffers::Present(glm::ivec2 windowSize, glm::ivec2 size) {
  // Samples can be merged only into a like format and size, which the window does not promise.
  const bool direct = size == scene_.size() && smoothing_ != EdgeSmoothing::Multisample;
  if (!direct) Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (size != windowSize) Painter::Clear(kBarColor, false);
  const glm::ivec2 corner = (windowSize - size) / 2;
  if (direct) {
    SmoothInto(corner);
  } else {
    smooth_.CopyTo(corner, size);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameBuffers::SmoothInto(glm::ivec2 corner) {
  scene_.CopyTo(corner, scene_.size());
  if (smoothing_ != EdgeSmoothing::Filter) return;
  glViewport(corner.x, corner.y, scene_.size().x, scene_.size().y);
  painter_.Cover(filter_);
}

}  // namespace eggshelf
