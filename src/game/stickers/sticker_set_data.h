#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace eggshelf {

class Material;

/// The authored settings of one sticker.
struct StickerInfo {
  AssetRef<Sprite> sprite;
  AssetRef<Texture> glitterMap;  ///< Optional: the distance map of an epic sticker.
  Vec3 scale = kZero;
  Vec3 angleOffset = kZero;  ///< Degrees.
  bool isFlipBook = false;   ///< Animated; these are the epic stickers.
  Vec2 flipBookScale{1, 1};  ///< Columns and rows of its sheet.
  float flipSpeed = 25;
  float textureScale = 1;
  float uiSpriteScale = 1;
  Vec3 glitteryOutline{0.7f, 0, 0};
  Vec3 outerOutline{0.75f, 0.02f, 0};
  Vec3 innerOutline = kZero;
  Color innerOutlineColor = kWhite;
  std::string rewardKey = "sticker_";

  float AspectX() const { return scale.x / scale.y; }
  /// Gives a sticker material its flip-book and glitter settings.
  void ApplyFlipBook(Material& material) const;
};

/// A pack of stickers.
struct StickerSetData {
  std::string name;
  std::vector<StickerInfo> stickerInfos;

  /// Starts loading its pictures.
  void Preload() const;
};

}  // namespace eggshelf
