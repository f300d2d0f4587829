#pragma once

#include <span>
#include <string_view>

namespace eggshelf {

struct ShaderFile {
  std::string_view name;
  std::string_view text;
};

/// The files of assets/shaders, which the build embeds.
std::span<const ShaderFile> ShaderFiles();

}  // namespace eggshelf
