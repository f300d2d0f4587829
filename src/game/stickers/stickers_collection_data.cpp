/*
 * Indexes the listed pictures and glitter maps by asset name, so a lookup before PrepareRawData
 * finds nothing, and names added to the lists later need another run.
 */
#include "game/stickers/stickers_collection_data.h"

#include "engine/core/error.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {

void StickersCollectionData::PrepareRawData() {
  for (const auto& sprite : stickerSprites)
    sprites_.emplace(AssetLoadUtility::GetName(sprite), sprite);
  for (const auto& map : epicSDFs) glitterMaps_.emplace(AssetLoadUtility::GetName(map), map);
}

const AssetRef<Sprite>& StickersCollectionData::GetSpriteByName(const std::string& name) const {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) throw Error("there is no sticker named \"{}\"", name);
  return found->second;
}

AssetRef<Texture> StickersCollectionData::GetSDFTextureByName(const std::string& name) const {
  const auto found = glitterMaps_.find(name);
  // Glitter maps are optional, so a miss is no error here, unlike for sprites.
  return found != glitterMaps_.end() ? found->second : AssetRef<Texture>();
}

}  // namespace eggshelf
