#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/render/texture.h"

namespace eggshelf {

/// Finds the pictures of saved stickers by their names.
class StickersCollectionData {
 public:
  std::vector<AssetRef<Sprite>> stickerSprites;
  std::vector<AssetRef<Texture>> epicSDFs;

  /// Builds the tables; the first picture of a name wins.
  void PrepareRawData();
  bool HasSprite(const std::string& name) const { return sprites_.contains(name); }
  /// Raises an error for an unknown name.
  const AssetRef<Sprite>& GetSpriteByName(const std::string& name) const;
  /// An empty reference for an empty or unknown name.
  AssetRef<Texture> GetSDFTextureByName(const std::string& name) const;

 private:
  std::map<std::string, AssetRef<Sprite>> sprites_;
  std::map<std::string, AssetRef<Texture>> glitterMaps_;
};

}  // namespace eggshelf
