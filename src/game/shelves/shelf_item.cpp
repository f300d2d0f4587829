/*
 * Switches a toy between its real parts and its silhouette. On a wall, Show also puts on the saved
 * stickers and marks the toy open, while the epic view uses ShowOriginal and ShowSiluete, which
 * leave both alone and keep a state of their own. Stickers are built once and guarded by a flag
 * until ResetStickers clears it. The save is asked by node name and shelf id, so both must be set
 * before that.
 */
#include "game/shelves/shelf_item.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/save/player_data.h"
#include "game/shelves/shelf_item_star.h"
#include "game/stickers/saved_stickers.h"

namespace eggshelf {
namespace {

constexpr float kScaleSeconds = 0.2f;

}  // namespace

void ShelfItem::Created() {
  if (scaleBody) startScaleBodyPos_ = scaleBody->localPosition();
}

bool ShelfItem::IsOwned() const { return PlayerData::Instance().Owns(node()->name, ShelfId); }

Vec3 ShelfItem::PorjectionRenderCenter() const { return projectionRenderer->bounds().Center(); }

void ShelfItem::Show() {
  ShowLook(true);
  InitializeStickers();
  isOpen_ = true;
}

void ShelfItem::Hide(bool showProjectionInsted) {
  if (!showProjectionInsted) return node()->SetActive(false);
  ShowLook(false);
  // The collection can start over, and a silhouette must not be picked for a team.
  isOpen_ = false;
}

void ShelfItem::ShowLook(bool isReal) {
  node()->SetActive(true);
  for (Node* part : modelParts) part->SetActive(isReal);
  projection->SetActive(!isReal);
}

void ShelfItem::UpdateProjectionMaterial(MaterialPtr projectionMaterial) {
  // An epic toy keeps its material here, though ShowSiluete replaces it all the same.
  if (!isEpic) projectionRenderer->SetSharedMaterial(std::move(projectionMaterial));
}

void ShelfItem::ShowOriginal() {
  itemState_ = ShelfItemState::Open;
  ShowLook(true);
}

void ShelfItem::ShowSiluete(MaterialPtr silueteMaterial) {
  itemState_ = ShelfItemState::Close;
  ShowLook(false);
  projectionRenderer->SetSharedMaterial(std::move(silueteMaterial));
}

void ShelfItem::ScaleUp(float delay) {
  // The scale must be read before it is zeroed, since the tween grows back to it.
  const Vec3 scale = node()->localScale();
  node()->SetLocalScale(0);
  tween::Scale(node(), scale, kScaleSeconds).Delay(delay);
}

void ShelfItem::ScaleDown() { tween::Scale(node(), 0, kScaleSeconds); }

void ShelfItem::InitializeStickers() {
  if (stickerInitialized_) return;
  const SavedStickers records = SavedStickersOf(node()->name, ShelfId);
  // The flag stays down here, so a toy without records looks again at the next Show.
  if (records.empty()) return LogWarning("There is no saved stickers for {} model.", node()->name);
  stickers_ = RecreateLightStickers(scaleBody ? scaleBody.get() : node(), records);
  stickerInitialized_ = true;
}

Sequence ShelfItem::InitializeStickersAsync() {
  co_await LoadStickerPictures(SavedStickersOf(node()->name, ShelfId));
  // The flag is checked again in there: a Show during the loading may already have put the
  // stickers on.
  InitializeStickers();
}

// Leaves the flag up, so a following Show does not bring the stickers back; ResetStickers does
// allow that.
void ShelfItem::ClearActiveStickers() { Destroy(std::exchange(stickers_, nullptr).get()); }

void ShelfItem::ResetStickers() {
  ClearActiveStickers();
  stickerInitialized_ = false;
}

void ShelfItem::InitializeItemStar(ShelfItemStar* star) {
  itemStar_ = star;
  Node* mark = star->node();
  // Only x comes from the toy; the star keeps its own height and depth.
  mark->SetPosition({node()->position().x, mark->position().y, mark->position().z});
  mark->SetParent(node());
}

void ShelfItem::ShowItemStar() {
  if (itemStar_) itemStar_->Show();
}

void ShelfItem::HideItemStar() {
  if (itemStar_) itemStar_->Hide();
}

void ShelfItem::Shake(Curve shakeCurve, Vec3 shakeDirection, float duration) {
  tween::Float(this, 0, 1, duration, [=, this](float time) {
    // Maps the curve's 0 to 1 onto -1 to 1: 0.5 gives 0, and 0.75 gives half of shakeDirection.
    // The clamp keeps an overshooting curve within one shakeDirection.
    const float swing = 2 * Clamp01(shakeCurve.Evaluate(time)) - 1;
    // Offsets from the position noted at creation, not the current one, so repeated shakes do not
    // add up.
    scaleBody->SetLocalPosition(startScaleBodyPos_ + shakeDirection * swing);
  });
}

void ShelfItem::FindParts() {
  modelParts.clear();
  for (const Renderer* renderer : node()->GetAllInChildren<Renderer>(Inactive::Include)) {
    modelParts.push_back(renderer->node());
  }
}

void ShelfItem::UpdateModelParts() {
  FindParts();
  // Resizing an empty list to 1 would add a null part, which ShowLook would then use.
  if (!modelParts.empty()) modelParts.resize(1);
}

void ShelfItem::FindProjectionRenderer() {
  projectionRenderer = projection->GetInChildren<MeshRenderer>(Inactive::Include);
  projectionRenderer->castShadows = false;
}

}  // namespace eggshelf
