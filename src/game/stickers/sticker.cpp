/*
 * Takes a sticker from the player's hand onto a toy and into the save. `InitializeSticker` dresses
 * two renderers, the flat picture and the decal; `UpdateTransform` then moves the flat one over
 * the surface. `Stick` hangs it under the toy's body and plays the pop, at whose end
 * `SaveActiveSticker` projects the decal, stores its mesh and adds a record to `PlayerData`. The
 * set in `GameStash` decides which toy and shelf the record is filed under.
 */
#include "game/stickers/sticker.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/collection/model_set.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/stickers/baked_sticker.h"
#include "game/stickers/mesh_decal.h"
#include "game/stickers/saved_stickers.h"
#include "game/stickers/sticker_meshes.h"
#include "game/stickers/sticker_model.h"
#include "game/stickers/stickers_mesh_manager.h"

namespace eggshelf {
namespace {

constexpr int kFlatRenderQueue = 3000;
constexpr float kFollowRate = 21;  // Of the way left, a second.
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.05f;

}  // namespace

// Falls back on the node's name when no set is being played or the set has no current model.
// Records are matched by this exact text, so a lookup must use the same name.
std::string LevelToyName(const StickerModel& stickerModel) {
  const auto& set = GameStash::Get().set;
  return set && set->currentModelInfo ? set->currentModelInfo->Name() : stickerModel.node()->name;
}

int LevelShelfId() { return GameStash::Get().set ? GameStash::Get().set->shelfId : 0; }

void Sticker::InitializeSticker(int id, const StickerInfo& stickerInfo,
                                const std::vector<Ref<Node>>& targetMeshes) {
  stickerInfo_ = stickerInfo;
  // Hands the node its own present scale, so the main scale stays as it is.
  InitializeSticker(id, *AssetLoadUtility::GetPreloadedAsset(stickerInfo.sprite), stickerInfo.scale,
                    stickerInfo.angleOffset, node()->localScale());
  // There must be at least one target: `at` throws on an empty list. The first is the main one,
  // the rest go along as further targets.
  decalMesh->targetMesh = targetMeshes.at(0);
  decalMesh->moreTargets.assign(targetMeshes.begin() + 1, targetMeshes.end());
  // Comes after the decal has its own material, or the values would land on the one it is cloned
  // from.
  UpdateFlipBookParametres(stickerInfo);
}

void Sticker::InitializeSticker(int id, const Sprite& stickerSprite, Vec3 scale, Vec3 rot,
                                Vec3 mainScale) {
  node()->SetLocalScale(mainScale);
  scaleablePoint->SetLocalScale(scale);
  scaleablePoint->SetLocalEuler(rot);

  const MaterialPtr flat = stickerMeshRenderer->material();
  // Later queues draw over earlier ones: id 2 gives 3002 and so covers id 1 at 3001.
  flat->SetRenderQueue(kFlatRenderQueue + id);
  flat->SetMainTexture(stickerSprite.texture);

  // A clone, so that this sticker's queue and picture do not show up on others that use the same
  // material.
  const MaterialPtr decal = decalMesh->material()->Clone();
  decal->SetRenderQueue(BakedSticker::kRenderQueue + id);
  decal->SetMainTexture(stickerSprite.texture);
  decalMesh->SetMaterial(decal);
}

void Sticker::UpdateFlipBookParametres(const StickerInfo& stickerInfo) {
  stickerInfo.ApplyFlipBook(*decalMesh->material());
  stickerInfo.ApplyFlipBook(*stickerMeshRenderer->material());
}

std::string Sticker::Name() const { return AssetLoadUtility::GetName(stickerInfo_.sprite); }

void Sticker::UpdateTransform(Vec3 targetPosition, Vec3 normal) {
  // At 60 frames a second, 21 / 60 = 0.35 of the remaining way is covered in a frame. At zero
  // scale the share is 1, so the glide does not start from an old place.
  const float share = isZeroScale_ ? 1 : kFollowRate * Time::Delta();
  const Vec3 angles = ToEuler(FromToRotation(kBack, normal));
  node()->SetPosition(Lerp(node()->position(), targetPosition, share));
  // The roll about the normal is left at 0, which keeps the picture upright.
  node()->SetRotation(Slerp(node()->rotation(), Euler(angles.x, angles.y, 0), Clamp01(share)));
}

void Sticker::SetAsZeroScale() {
  // Acts only on a change of state, so it may be called every frame without touching the scale
  // again.
  if (!std::exchange(isZeroScale_, true)) node()->SetLocalScale(0.f);
}

void Sticker::SetAsOneScale() {
  if (std::exchange(isZeroScale_, false)) node()->SetLocalScale(1.f);
}

void Sticker::CalculateMatrix() {
  const Camera* camera = Camera::Main();
  // Leads from clip space back to the world.
  const Mat4 inverse = glm::inverse(camera->ProjectionMatrix() * camera->ViewMatrix());
  // A material's values are vectors, so it goes column by column.
  for (int column = 0; column < 4; ++column) {
    stickerMeshRenderer->material()->SetVector("_InverseViewProjection" + std::to_string(column),
                                               inverse[column]);
  }
}

void Sticker::Stick(StickerModel* stickerModel, bool isDuplicate) {
  // At once, since the toy starts to move again during the pop.
  node()->SetParent(stickerModel->ProjectionBody());
  // Up and down take 0.05 seconds each. Saving waits for the end, since the record takes the
  // node's scale, which is back at 1 only then.
  Timeline(this)
      .Append(tween::Scale(node(), kPopScale, kPopSeconds))
      .Append(tween::Scale(node(), 1.f, kPopSeconds))
      .OnComplete(this, [=, this] { SaveActiveSticker(stickerModel, isDuplicate); });
}

void Sticker::Project() {
  decalMesh->node()->SetActive(true);
  decalMesh->Recalculate();
  stickerMeshRenderer->SetEnabled(false);
}

void Sticker::SaveActiveSticker(const StickerModel* stickerModel, bool isDuplicate) {
  // Runs before the check for a known record, so the sticker turns into a decal even if nothing is
  // saved.
  Project();
  saved::SavedSticker record{
      .modelName = LevelToyName(*stickerModel),
      .stickerName = Name(),
      .shelfId = LevelShelfId(),
      .localPosition = node()->localPosition(),
      .localRotation = node()->localRotation(),
      .stickerAngleOffset = scaleablePoint->localEuler(),
      .localScale = scaleablePoint->localScale(),
      .mainLocalScale = node()->localScale(),
      .flipBookScale = stickerInfo_.flipBookScale,
      .flipBookSpeed = stickerInfo_.flipSpeed,
      .flipBookTextureScale = stickerInfo_.textureScale,
      .sdfTextureName =
          stickerInfo_.glitterMap ? AssetLoadUtility::GetName(stickerInfo_.glitterMap) : "",
      .isDuplicate = isDuplicate};
  // A toy's copy holds one record for each picture name. Returning here, before the mesh is
  // stored, leaves no mesh without a record.
  for (const auto& other : SavedStickersOf(record.modelName, record.shelfId, isDuplicate)) {
    if (other.stickerName == record.stickerName) return;
  }

  // The stored mesh is in the space of `scaleablePoint`.
  Mesh placed;
  // Bakes in the decal node's own scale, which the record has no field for.
  placed.Append(*decalMesh->mesh(), Compose(kZero, kNoRotation, decalMesh->node()->localScale()));
  // The mesh goes first, because the record needs the index it is given.
  record.stickerMeshIndex =
      StickersMeshManager::AddSticker(std::make_shared<Mesh>(WeldedSticker(placed)));
  auto& savedStickers = PlayerData::Instance().savedStickers;
  savedStickers.Value.push_back(std::move(record));
  savedStickers.Save();
}

}  // namespace eggshelf
