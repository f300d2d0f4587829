/*
 * Draws small still pictures of stickers into the cells of one square texture. `CellOf` answers
 * from `cells_` for a sheet it knows; for a new one it takes the next cell and fills it pixel by
 * pixel through `StillPixel`, which averages the sheet and the glitter map with `MeanOf`. Cells
 * are never given back, so the number of known sheets is also the number of the next free cell.
 */
#include "game/stickers/sticker_atlas.h"

#include "engine/core/error.h"

namespace eggshelf {
namespace {

constexpr int kCellPixels = 96;
// 96 * 12 = 1152 pixels.
constexpr int kSidePixels = kCellPixels * StickerAtlas::kCellsPerSide;
// What stands in for the glitter, and the value of the map at which it ends.
constexpr Vec3 kStillGlitter{1, 0.8f, 0.3f};
constexpr float kGlitterEnd = 0.28f;
constexpr float kGlitterSoftness = 0.1f;

Texture Unpacked(const Texture& texture) {
  return {.width = texture.width, .height = texture.height, .pixels = texture.CopyPixels()};
}

/// The mean of the pixels in this part of the texture, each channel from 0 to 1.
Vec4 MeanOf(const Texture& texture, Vec2 uv, Vec2 size) {
  const Vec2 pixels(texture.width, texture.height);
  const glm::ivec2 from = uv * pixels;
  // At least one pixel each way, or a small picture would lead to a division by zero. In one 48
  // pixels wide, the first cell pixel spans 0 to 0.5, which is cut to 0 and raised to 1.
  const glm::ivec2 until = glm::max(glm::ivec2((uv + size) * pixels), from + 1);
  Vec4 sum(0);
  for (int y = from.y; y < until.y; ++y) {
    for (int x = from.x; x < until.x; ++x) {
      const uint8_t* pixel = &texture.pixels[4 * (y * texture.width + x)];
      sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
  }
  return sum / (255.f * (until.x - from.x) * (until.y - from.y));
}

Vec4 StillPixel(const Texture& sheet, Vec2 frames, const Texture* glitterMap, Vec2 uv) {
  const Vec2 size(1.f / kCellPixels);
  // Picks the first column of the row with the highest v: with 4 by 2 frames, u from 0 to 0.25 and
  // v from 0.5 to 1.
  const Vec4 art = MeanOf(sheet, (uv + Vec2(0, frames.y - 1)) / frames, size / frames);
  if (!glitterMap) return art;
  // The border fades in from 0 at a map value of 0.28 to 1 at 0.38.
  const float border = Clamp01((MeanOf(*glitterMap, uv, size).r - kGlitterEnd) / kGlitterSoftness);
  return {Lerp(kStillGlitter, Vec3(art), art.a), std::max(art.a, border)};
}

}  // namespace

StickerAtlas::StickerAtlas()
    : texture_(std::make_shared<Texture>()), material_(Material::Create("Sticker")) {
  texture_->width = texture_->height = kSidePixels;
  texture_->pixels.resize(4 * kSidePixels * kSidePixels);
  material_->SetMainTexture(texture_);
}

Rect StickerAtlas::CellOf(const TexturePtr& sheet, Vec2 frames, const TexturePtr& glitterMap) {
  if (const auto known = cells_.find(sheet); known != cells_.end()) return known->second;
  const int number = std::ssize(cells_);
  if (number == kCapacity) throw Error("the atlas holds only {} stickers", kCapacity);
  // Cells fill row by row: number 13 is column 1 of row 1, so its corner is at pixel (96, 96).
  const glm::ivec2 corner =
      glm::ivec2(number % kCellsPerSide, number / kCellsPerSide) * kCellPixels;
  // A sheet with 0 frames counts as a single picture; `StillPixel` divides by them.
  frames = glm::max(frames, 1.f);
  const Texture art = Unpacked(*sheet);
  const Texture glitter = glitterMap ? Unpacked(*glitterMap) : Texture{};
  for (int y = 0; y < kCellPixels; ++y) {
    for (int x = 0; x < kCellPixels; ++x) {
      const Vec4 color =
          StillPixel(art, frames, glitterMap ? &glitter : nullptr, Vec2(x, y) / Vec2(kCellPixels));
      uint8_t* pixel = &texture_->pixels[4 * ((corner.y + y) * kSidePixels + corner.x + x)];
      // The half rounds to the nearest step: 1 gives 255.5, stored as 255.
      for (int channel = 0; channel < 4; ++channel) pixel[channel] = color[channel] * 255 + 0.5f;
    }
  }
  ++texture_->revision;
  const Vec2 side(kSidePixels);
  return cells_[sheet] = {Vec2(corner) / side, Vec2(corner + kCellPixels) / side};
}

}  // namespace eggshelf
