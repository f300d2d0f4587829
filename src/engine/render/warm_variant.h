#pragma once

#include <span>

#include "engine/render/material.h"

namespace eggshelf {

/// What a shader's `#warm` line asks to have compiled while loading. A software renderer compiles
/// anew for each way of blending, testing depth and reading a texture (down to whether its sides
/// are powers of two), so a line says all that. Its words are keywords, features, and:
///   _BaseMap=256x320[,repeats][,unmipped]   a texture of that kind; ",alpha" for one of alpha only
///   blended   on-top                        alpha blending; no depth test
/// A bare line stands for the shader's default, which is otherwise left out.
struct WarmVariant {
  WarmVariant(const Shader& shader, std::span<const std::string> words);

  Material material;
  bool receivesShadows = false;
};

}  // namespace eggshelf
