#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/gpu_slot.h"

namespace eggshelf {

/// A picture in main memory. Count `revision` up after editing one that has been drawn.
struct Texture {
  int width = 0;
  int height = 0;
  /// Red, green, blue and straight alpha; the bottom row comes first, as v runs upward.
  std::vector<uint8_t> pixels;
  bool repeats = false;
  bool mipmaps = true;
  uint32_t revision = 0;
  /// Has no pixels here: a depth pass fills it with 32-bit floats, read unfiltered.
  bool holdsDepth = false;
  /// Has one byte a pixel, its alpha, over black, and no mipmaps: a quarter of the room.
  bool holdsAlpha = false;
  /// A baked picture has these in place of `pixels`, at a seventh of the size.
  std::string packedPixels{};
  GpuSlot gpu{};

  /// The pixels, whichever way they are kept.
  std::vector<uint8_t> CopyPixels() const;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The next level of a mipmap chain, each side halved and rounded down but never below one, as a
/// linear filter samples it from the centres of the smaller level's pixels: where a side is even,
/// each pixel is the mean of two by two.
std::vector<uint8_t> HalvedPixels(const std::vector<uint8_t>& pixels, int width, int height);

/// A named part of a texture.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{{0, 0}, {1, 1}};
  /// Its natural size on the screen, in pixels.
  Vec2 size{0, 0};
  /// The left, bottom, right and top edges that keep their size when it is sliced, in pixels.
  Vec4 border{0, 0, 0, 0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace eggshelf
