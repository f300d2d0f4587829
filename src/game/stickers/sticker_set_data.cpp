/*
 * Passes a sticker's authored settings to its material and requests a pack's pictures ahead of
 * use; ApplyFlipBook takes the glitter map as a preloaded asset, so Preload belongs before it.
 */
#include "game/stickers/sticker_set_data.h"

#include "engine/render/material.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {

void StickerInfo::ApplyFlipBook(Material& material) const {
  material.SetFloat("_ColumnsX", flipBookScale.x);
  material.SetFloat("_RowsY", flipBookScale.y);
  material.SetFloat("_Speed", flipSpeed);
  material.SetFloat("_TextureScale", textureScale);
  material.SetVector("_GlitteryOutlineSettings", Vec4(glitteryOutline, 0));
  material.SetVector("_OuterOutlineSettings", Vec4(outerOutline, 0));
  material.SetVector("_InnerOutlineSettings", Vec4(innerOutline, 0));
  material.SetColor("_InnerOutlineColor", innerOutlineColor);
  // A map on a sticker that is no flip-book is ignored. Setting null then clears a map that an
  // earlier sticker left on a reused material.
  const bool glitters = isFlipBook && glitterMap;
  material.SetTexture("_SDFMap",
                      glitters ? AssetLoadUtility::GetPreloadedAsset(glitterMap) : nullptr);
}

void StickerSetData::Preload() const {
  for (const StickerInfo& sticker : stickerInfos) {
    AssetLoadUtility::PreloadAssetAsync(sticker.sprite);
    if (sticker.glitterMap) AssetLoadUtility::PreloadAssetAsync(sticker.glitterMap);
  }
}

}  // namespace eggshelf
