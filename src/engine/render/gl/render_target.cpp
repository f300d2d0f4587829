/*
 * Wraps a framebuffer and what it draws into: textures held through shared pointers, or
 * multisampled renderbuffers that it owns and deletes. Both constructors create and bind the
 * framebuffer before attaching anything, because attaching acts on the bound one, and they leave
 * it bound with the viewport set. Reading pixels also leaves it bound, while asking for the
 * encoding puts the earlier binding back.
 */
#include "engine/render/gl/render_target.h"

#include "engine/core/error.h"

namespace eggshelf {
namespace {

constexpr int kSamples = 4;

}  // namespace

RenderTarget::RenderTarget(GpuStore& store, glm::ivec2 size, Kind kind) : size_(size), kind_(kind) {
  Create();
  if (kind == Kind::Multisampled) {
    Attach(buffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    Attach(buffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
  } else {
    texture_ = std::make_shared<Texture>(
        Texture{.width = size.x, .height = size.y, .pixels = {}, .mipmaps = false});
    Attach(store, texture_, GL_COLOR_ATTACHMENT0);
  }
  // Depth is kept in a texture, so that a draw can copy it.
  if (kind == Kind::WithDepth) {
    depthTexture_ = std::make_shared<Texture>(
        Texture{.width = size.x, .height = size.y, .pixels = {}, .holdsDepth = true});
    Attach(store, depthTexture_, GL_DEPTH_ATTACHMENT);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("cannot draw a picture of {} x {}", size.x, size.y);
  }
}

// The size is declared before the texture and so initialised first, while the pointer has not yet
// been moved from.
RenderTarget::RenderTarget(GpuStore& store, TexturePtr depthTexture)
    : size_(depthTexture->width, depthTexture->height), texture_(std::move(depthTexture)) {
  Create();
  Attach(store, texture_, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  // Buffers that were never generated are still 0, which GL ignores here.
  glDeleteRenderbuffers(2, buffers_);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::CopyTo(glm::ivec2 corner, glm::ivec2 size) const {
  // A blit is clipped by the scissor test too, so a rectangle left from earlier drawing would cut
  // the copy. The test stays off afterwards.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Equal sizes copy pixel for pixel; 800 x 600 into 400 x 300 is filtered instead.
  glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size.x,
                    corner.y + size.y, GL_COLOR_BUFFER_BIT, size == size_ ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::Read(Picture& picture) const {
  picture.width = size_.x;
  picture.height = size_.y;
  // Four bytes a pixel, so 2 x 2 takes 16. Widening the first factor keeps the whole product out
  // of int. GL fills the rows from the bottom up.
  picture.pixels.resize(static_cast<size_t>(size_.x) * size_.y * 4);
  Bind();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

bool RenderTarget::EncodesSrgb() const {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  GLint encoding = GL_LINEAR;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                        GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return encoding == GL_SRGB;
}

void RenderTarget::Create() {
  glGenFramebuffers(1, &framebuffer_);
  Bind();
}

void RenderTarget::Attach(GpuStore& store, const TexturePtr& texture, GLenum attachment) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, store.Bind(texture.get()), 0);
}

void RenderTarget::Attach(GLuint& buffer, GLenum attachment, GLenum format, int samples) {
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace eggshelf
