/*
 * Picks out saved sticker records by toy, shelf and copy, drops records along with the meshes
 * nothing else uses, and puts records back onto a toy's body. There are two ways back:
 * `RecreateStickers` makes a node for each record and lets a sequence fill it in once its pictures
 * are loaded, while `RecreateLightStickers` merges all of them into one mesh drawn from the shared
 * atlas. Both rest on `Load`, which leaves out a record whose mesh or pictures cannot be had. The
 * records themselves live in `PlayerData`, so a change to them counts only once it is saved there.
 */
#include "game/stickers/saved_stickers.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/player_data.h"
#include "game/stickers/baked_sticker.h"
#include "game/stickers/sticker_atlas.h"
#include "game/stickers/sticker_meshes.h"
#include "game/stickers/stickers_mesh_manager.h"

namespace eggshelf {
namespace {

// A toy that wears more stickers than this gets coarser ones, to stay about as cheap.
constexpr size_t kUsualStickers = 7;
constexpr int kFineCells = 4;
constexpr int kCoarseCells = 2;

/// A record with all that it names.
struct Loaded {
  const saved::SavedSticker* record = nullptr;
  SpritePtr sprite;
  TexturePtr glitterMap;
  MeshPtr mesh;
};

// The result may be shorter than `records`, and it points into them, so they must outlive it.
std::vector<Loaded> Load(const SavedStickers& records) {
  std::vector<Loaded> stickers;
  for (const saved::SavedSticker& record : records) {
    const StickersCollectionData& art = ModelSetSystem::Instance().stickersCollection;
    const MeshPtr mesh = StickersMeshManager::GetMesh(record.stickerMeshIndex);
    if (!mesh) continue;
    try {
      // An `Error` raised here costs only this sticker; the loop goes on with the next. A record
      // without a glitter map is complete, and carries null for it.
      const AssetRef<Texture> map = art.GetSDFTextureByName(record.sdfTextureName);
      stickers.push_back({&record, Asset<Sprite>(art.GetSpriteByName(record.stickerName).key()),
                          map ? Asset<Texture>(map.key()) : nullptr, mesh});
    } catch (const Error& error) {
      LogWarning("A sticker of {} is left out: {}", record.modelName, error.what());
    }
  }
  return stickers;
}

/// From the space of the stored mesh to that of the toy's body.
Mat4 PlacementOf(const saved::SavedSticker& record) {
  // Read from the right: first the sticker's own scale and turn, which `Sticker` keeps on its
  // `scaleablePoint`, then its place on the body. Swapping the two would turn and scale the offset
  // from the body as well.
  return Compose(record.localPosition, record.localRotation, record.mainLocalScale) *
         Compose(kZero, Euler(record.stickerAngleOffset), record.localScale);
}

}  // namespace

SavedStickers SavedStickersOf(std::string_view toyName, int shelfId, bool isDuplicate) {
  SavedStickers records;
  for (const saved::SavedSticker& record : PlayerData::Instance().savedStickers.Value) {
    if (record.modelName == toyName && record.shelfId == shelfId &&
        record.isDuplicate == isDuplicate) {
      records.push_back(record);
    }
  }
  return records;
}

size_t DropSavedStickers(const std::function<bool(const saved::SavedSticker&)>& isDropped) {
  StoredValue<SavedStickers>& stickers = PlayerData::Instance().savedStickers;
  std::set<int> meshes;
  const size_t dropped = std::erase_if(stickers.Value, [&](const saved::SavedSticker& record) {
    const bool drops = isDropped(record);
    if (drops) meshes.insert(record.stickerMeshIndex);
    return drops;
  });
  if (dropped == 0) return 0;
  // The saved list stops naming a mesh before that mesh is removed.
  stickers.Save();
  // A mesh that a kept record still names has to stay. If the dropped records name 4 and 5 and a
  // kept one names 5, only 4 is removed.
  for (const saved::SavedSticker& record : stickers.Value) meshes.erase(record.stickerMeshIndex);
  StickersMeshManager::RemoveStickers({meshes.begin(), meshes.end()});
  return dropped;
}

void DropLeftoverStickers(std::string_view toyName, int shelfId) {
  const bool isOwned = PlayerData::Instance().Owns(toyName, shelfId);
  DropSavedStickers([&](const saved::SavedSticker& record) {
    return record.modelName == toyName && record.shelfId == shelfId &&
           (!isOwned || record.isDuplicate);
  });
}

void DropStrayStickers() {
  // The member itself serves as the test: `std::function` reads `isDuplicate` from each record.
  if (const size_t dropped = DropSavedStickers(&saved::SavedSticker::isDuplicate)) {
    Log("[Save] {} stickers of a copy that was never chosen are dropped", dropped);
  }
  // Such as those of an older save put back in place. A file that is there but cannot be read
  // keeps its record, and may be read at a later start.
  const auto isLost = [](const saved::SavedSticker& record) {
    return StickersMeshManager::IsLost(record.stickerMeshIndex);
  };
  if (const size_t lost = DropSavedStickers(isLost)) {
    LogWarning("[Save] {} stickers whose meshes are gone are dropped", lost);
  }
}

// Takes the records by value, since the sequence is still using them after its caller has moved
// on.
Sequence LoadStickerPictures(SavedStickers records) {
  const StickersCollectionData& art = ModelSetSystem::Instance().stickersCollection;
  std::vector<LoadHandle> loads;
  for (const saved::SavedSticker& record : records) {
    // For an unknown sprite nothing is requested, not even its glitter map.
    if (!art.HasSprite(record.stickerName)) continue;
    loads.push_back(AssetLoadUtility::PreloadAssetAsync(art.GetSpriteByName(record.stickerName)));
    const AssetRef<Texture> map = art.GetSDFTextureByName(record.sdfTextureName);
    if (map) loads.push_back(AssetLoadUtility::PreloadAssetAsync(map));
  }
  // Waiting starts only after every load has been requested, so they need not run one after
  // another.
  for (const LoadHandle& load : loads) co_await load;
}

Sequence LoadStickerAsync(Ref<BakedSticker> sticker, int id, saved::SavedSticker savedSticker) {
  const SavedStickers records{savedSticker};
  co_await LoadStickerPictures(records);
  // The sticker may have gone during the wait, and then there is neither anything to fill nor a
  // node to destroy.
  if (!sticker) co_return;
  const std::vector<Loaded> loaded = Load(records);
  if (loaded.empty()) {
    Destroy(sticker->node());
  } else {
    sticker->Create(id, savedSticker, *loaded[0].sprite, loaded[0].glitterMap);
  }
}

std::vector<Ref<Node>> RecreateStickers(Node* body, const Template& stickerTemplate,
                                        const SavedStickers& records) {
  std::vector<Ref<Node>> nodes;
  for (const saved::SavedSticker& record : records) {
    Node* node = Instantiate(stickerTemplate, body);
    node->SetLayerRecursively(body->layer);
    // Not on the sticker itself, whose toy may be out of sight for now.
    ModelSetSystem::Instance().StartSequence(
        LoadStickerAsync(node->Get<BakedSticker>(), std::ssize(nodes), record));
    // Added after the size has served as the id, so the ids run 0, 1, 2 in the order of the
    // records and a later sticker covers an earlier one.
    nodes.push_back(node);
  }
  return nodes;
}

Node* RecreateLightStickers(Node* body, const SavedStickers& records) {
  const std::vector<Loaded> stickers = Load(records);
  if (stickers.empty()) return nullptr;
  StickerAtlas& atlas = Service<StickerAtlas>();
  // Seven stickers get 4 by 4 squares, 32 triangles each and 224 in all; eight get 2 by 2, 8
  // triangles each and 64 in all.
  const int cells = stickers.size() <= kUsualStickers ? kFineCells : kCoarseCells;
  const auto merged = std::make_shared<Mesh>();
  for (const Loaded& sticker : stickers) {
    Mesh light = CoarseSticker(*sticker.mesh, cells);
    const Rect cell =
        atlas.CellOf(sticker.sprite->texture, sticker.record->flipBookScale, sticker.glitterMap);
    // The net's coordinates span the whole picture from 0 to 1 and are squeezed into its cell. In
    // a cell from 1/12 to 2/12, 0.5 becomes 0.125.
    for (Vec2& uv : light.uvs) uv = cell.min + uv * cell.Size();
    merged->Append(light, PlacementOf(*sticker.record));
  }
  merged->Changed();
  Node* node = body->AddChild("Stickers");
  AddMesh(node, merged, atlas.material())->castShadows = false;
  return node;
}

}  // namespace eggshelf
