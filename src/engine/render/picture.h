#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace eggshelf {

/// Pixels read back from the renderer: RGBA bytes, bottom row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Color At(int x, int y) const;
  /// Makes the folder when needed; throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace eggshelf
