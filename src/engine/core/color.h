#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace eggshelf {

/// Red, green, blue (as a paint program shows them) and alpha, each from 0 to 1.
using Color = Vec4;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

inline Color WithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }

}  // namespace eggshelf
