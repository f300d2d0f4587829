#include "engine/render/texture.h"

#include <meshoptimizer.h>

#include "engine/core/error.h"

namespace eggshelf {

std::vector<uint8_t> Texture::CopyPixels() const {
  if (packedPixels.empty()) return pixels;
  const size_t count = static_cast<size_t>(width) * height;
  std::vector<uint8_t> unpacked(4 * count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(packedPixels.data());
  if (meshopt_decodeVertexBuffer(unpacked.data(), count, 4, bytes, packedPixels.size()) != 0) {
    throw Error("a baked picture is damaged");
  }
  return unpacked;
}

}  // namespace eggshelf
