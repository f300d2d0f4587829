/*
 * Holds the target that the scene is drawn into and turns it into a picture fit to show. Resolve
 * runs between the drawing and Present: it merges the samples into a second target, or smooths the
 * pixels on the CPU and writes them back into the scene's own texture, or has nothing to do.
 */
#include "engine/render/gl/frame_buffers.h"

#include "engine/render/gl/painter.h"

namespace eggshelf {
namespace {

constexpr Color kBarColor = Rgb(0x2B1F4A);

}  // namespace

FrameBuffers::FrameBuffers(GpuStore& store, glm::ivec2 size, EdgeSmoothing smoothing)
    : store_(store),
      smoothing_(smoothing),
      scene_(store, size,
             smoothing == EdgeSmoothing::Multisample ? RenderTarget::Kind::Multisampled
                                                     : RenderTarget::Kind::WithDepth) {
  if (!scene_.texture()) merged_.emplace(store, size, RenderTarget::Kind::Flat);
  if (smoothing == EdgeSmoothing::Filter) filter_.emplace();
}

void FrameBuffers::Resolve() {
  if (merged_) {
    merged_->Bind();
    scene_.CopyTo({0, 0}, scene_.size());
  } else if (filter_) {
    scene_.Read(drawn_);
    filter_->Smooth(drawn_);
    store_.Bind(scene_.texture().get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, drawn_.width, drawn_.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    drawn_.pixels.data());
  }
}

void FrameBuffers::Present(glm::ivec2 windowSize, glm::ivec2 size) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (size != windowSize) Painter::Clear(kBarColor, false);
  // An 800 by 600 picture in a 1000 by 700 window starts at (100, 50).
  finished().CopyTo((windowSize - size) / 2, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace eggshelf
