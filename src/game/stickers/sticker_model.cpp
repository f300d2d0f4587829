/*
 * Readies a toy for stickers and eases its animation to a halt and back, through colliders and an
 * animator that PopulateLinks must have found before the other calls use them.
 */
#include "game/stickers/sticker_model.h"

#include "engine/physics/collider.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "game/stickers/sticker_set_data.h"

namespace eggshelf {
namespace {

constexpr float kSpeedChangeSeconds = 0.2f;

}  // namespace

Node* StickerModel::ProjectionBody() const { return projectionAnimator->node()->children().at(0); }

void StickerModel::PopulateLinks() {
  const std::vector<MeshCollider*> found = node()->GetAllInChildren<MeshCollider>();
  colliders.assign(found.begin(), found.end());
  projectionAnimator = node()->GetInChildren<Animator>();
}

void StickerModel::PreloadStickers() const { stickerSetData->Preload(); }

void StickerModel::Initialize() {
  // A convex collider would bridge the toy's hollows, and casts would meet that hull in mid-air.
  for (const Ref<MeshCollider>& collider : colliders) collider->convex = false;
  for (const Ref<Node>& plane : hidePlanes) plane->SetActive(false);
}

void StickerModel::Complete() { projectionAnimator->SetTrigger("complete"); }

void StickerModel::StopAnimation() {
  // Easing the speed to 0 keeps the pose where it stops; the toy still moves a little for 0.2
  // seconds.
  tween::Field(projectionAnimator, &projectionAnimator->speed, 0.f, kSpeedChangeSeconds);
}

void StickerModel::UnStopAnimation() {
  tween::Field(projectionAnimator, &projectionAnimator->speed, 1.f, kSpeedChangeSeconds);
}

}  // namespace eggshelf
