#pragma once

#include <cstdint>

#include <glm/gtc/packing.hpp>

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

/// Four values from 0 to 1, a byte each with the first lowest: how meshes keep their colours and
/// finishes, in a quarter of the room and exactly as the graphics card is given them.
class PackedColor {
 public:
  PackedColor() = default;
  // Converts both ways as freely as the four numbers it stands for.
  PackedColor(Color color) : bits_(glm::packUnorm4x8(color)) {}
  operator Color() const { return glm::unpackUnorm4x8(bits_); }

  uint32_t bits() const { return bits_; }
  bool operator==(const PackedColor&) const = default;

 private:
  uint32_t bits_ = 0;
};

}  // namespace eggshelf
