/*
 * Reads single colours from a block of pixels and saves the block as a PNG file.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <string>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace eggshelf {

Color Picture::At(int x, int y) const {
  const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * 4);
  return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  std::string png;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  const int row = width * 4;
  // PNG starts with the top row, which is stored last here, so the writer begins at the last row
  // and steps back by a negative stride.
  if (pixels.empty() ||
      !stbi_write_png_to_func(append, &png, width, height, 4, &pixels[pixels.size() - row], -row)) {
    throw Error("cannot encode {}", file.string());
  }
  WriteFile(file, png);
}

}  // namespace eggshelf
