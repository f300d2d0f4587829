// Every sticker as the tray shows it, two packs to a row.
#include "content/catalogue/catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {
namespace {

// Two packs of this many fill one row of the sheet. A pack with one sticker more or fewer shifts
// the packs after it by a cell.
constexpr int kStickersPerPack = 7;
const Shot kShot{
    .tilt = 0, .zoom = 1.1f, .hasShadow = false, .backdrop = Rgb(0xa48cf4), .glow = Rgb(0xb9a5fa)};

// A material of its own keeps one sticker's texture and flip book from showing on another.
void ShowFlat(Node* root, const StickerInfo& sticker) {
  const MaterialPtr material = Material::Create("FlatSticker");
  material->SetMainTexture(AssetLoadUtility::GetPreloadedAsset(sticker.sprite)->texture);
  sticker.ApplyFlipBook(*material);
  AddMesh(root, UnitQuad(), material);
}

}  // namespace

void DrawStickers(Gallery& gallery) {
  const std::vector<StickerSetData>& packs = Service<Catalogue>().stickerPacks();
  // Preloading comes first because ShowFlat fetches sprites with GetPreloadedAsset. The frame of
  // zero length then lets the world act on the requests without moving time on.
  for (const StickerSetData& pack : packs) pack.Preload();
  World::Current().RunFrame(0);

  ContactSheet sheet(2 * kStickersPerPack, {200, 230});
  for (const StickerSetData& pack : packs) {
    for (const StickerInfo& sticker : pack.stickerInfos) {
      sheet.Add(
          AssetLoadUtility::GetName(sticker.sprite), [&](Node* root) { ShowFlat(root, sticker); },
          kShot);
      ++gallery.stickers;
    }
  }
  sheet.Save(gallery, "stickers");
}

}  // namespace eggshelf
