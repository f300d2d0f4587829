#pragma once

#include <map>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace eggshelf {

/// A service: small, still copies of the stickers in use on one texture, so that all those of a
/// toy are one draw.
class StickerAtlas {
 public:
  static constexpr int kCellsPerSide = 12;
  static constexpr int kCapacity = kCellsPerSide * kCellsPerSide;

  StickerAtlas();

  /// Where the first of the sheet's `frames` (columns and rows) is; it is copied in on first use.
  /// A glitter map, which may be null, gives it a border.
  Rect CellOf(const TexturePtr& sheet, Vec2 frames, const TexturePtr& glitterMap);
  MaterialPtr material() const { return material_; }

 private:
  std::shared_ptr<Texture> texture_;
  MaterialPtr material_;
  std::map<TexturePtr, Rect> cells_;
};

}  // namespace eggshelf
