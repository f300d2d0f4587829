/*
 * Restores one sticker by copying its saved record into the transforms of two nodes, the
 * renderer's mesh and the material's properties.
 */
#include "game/stickers/baked_sticker.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/stickers/stickers_mesh_manager.h"

namespace eggshelf {

void BakedSticker::Create(int id, const saved::SavedSticker& savedSticker,
                          const Sprite& stickerSprite, TexturePtr sdfTexture) {
  node()->SetLocalPosition(savedSticker.localPosition);
  node()->SetLocalRotation(savedSticker.localRotation);
  node()->SetLocalScale(savedSticker.mainLocalScale);
  scalablePoint->SetLocalScale(savedSticker.localScale);
  scalablePoint->SetLocalEuler(savedSticker.stickerAngleOffset);
  meshRenderer->sharedMesh = StickersMeshManager::GetMesh(savedSticker.stickerMeshIndex);

  Material& material = *meshRenderer->material();
  // Sticker 0 gets queue 2450 and sticker 3 gets 2453, so the later one is drawn over the earlier
  // where they overlap.
  material.SetRenderQueue(kRenderQueue + id);
  material.SetTexture("_BaseMap", stickerSprite.texture);
  material.SetFloat("_ColumnsX", savedSticker.flipBookScale.x);
  material.SetFloat("_RowsY", savedSticker.flipBookScale.y);
  material.SetFloat("_Speed", savedSticker.flipBookSpeed);
  material.SetFloat("_TextureScale", savedSticker.flipBookTextureScale);
  // Without such a texture the property is left alone, and the material keeps the map it already
  // has.
  if (sdfTexture) material.SetTexture("_SDFMap", std::move(sdfTexture));
}

}  // namespace eggshelf
