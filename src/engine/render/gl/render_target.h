#pragma once

#include <epoxy/gl.h>

#include "engine/render/gl/gpu_store.h"
#include "engine/render/picture.h"

namespace eggshelf {

/// Somewhere to draw other than the window.
class RenderTarget {
 public:
  enum class Kind { Flat, WithDepth, Multisampled };

  RenderTarget(GpuStore& store, glm::ivec2 size, Kind kind);
  /// Draws into a texture that holds depth.
  RenderTarget(GpuStore& store, TexturePtr depthTexture);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Makes it what is drawn into and read from.
  void Bind() const;
  /// Copies the colours into a rectangle of the framebuffer bound for drawing.
  void CopyTo(glm::ivec2 corner, glm::ivec2 size) const;
  void Read(Picture& picture) const;
  /// The driver's word on whether colours written into it are turned into sRGB.
  bool EncodesSrgb() const;

  glm::ivec2 size() const { return size_; }
  Kind kind() const { return kind_; }
  /// Null when multisampled.
  const TexturePtr& texture() const { return texture_; }
  /// Null when multisampled or flat.
  const TexturePtr& depthTexture() const { return depthTexture_; }

 private:
  void Create();
  void Attach(GpuStore& store, const TexturePtr& texture, GLenum attachment);
  void Attach(GLuint& buffer, GLenum attachment, GLenum format, int samples);

  glm::ivec2 size_;
  Kind kind_ = Kind::WithDepth;
  TexturePtr texture_;
  TexturePtr depthTexture_;
  GLuint framebuffer_ = 0;
  GLuint buffers_[2] = {};  // Colour, depth.
};

}  // namespace eggshelf
