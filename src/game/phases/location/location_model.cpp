/*
 * Moves a toy between the finger, the diorama's spots and the pose it started from. While dragged
 * it eases after the finger; hovering and landing take over with tweens, and events tell the phase
 * of each change. Two references hold the state: the spot it is drawn to and the spot it occupies,
 * both released by LeaveSpot() once the toy moves on. Landing blocks finger movement until it has
 * finished.
 */
#include "game/phases/location/location_model.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/location/location_spot.h"
#include "game/save/player_data.h"
#include "game/stickers/sticker.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kFollowSpeed = 17;
constexpr float kAimSeconds = 0.3f;
constexpr float kTurnSeconds = 0.29f;
constexpr float kLandingSeconds = 0.1f;
constexpr float kJumpShare = 0.85f;  // Of the landing.
constexpr float kReturnSeconds = 0.4f;

// The sticker handle and the record are taken by value, because the sequence goes on after the
// loop that started it has moved on or returned.
Sequence ShowingOnceLoaded(Ref<Sticker> sticker, int id, saved::SavedSticker record) {
  const StickersCollectionData& art = ModelSetSystem::Instance().stickersCollection;
  const auto load = AssetLoadUtility::PreloadAssetAsync(art.GetSpriteByName(record.stickerName));
  co_await load;
  sticker->InitializeSticker(id, *load.Result(), record.localScale, record.stickerAngleOffset,
                             record.mainLocalScale);
}

}  // namespace

void LocationModel::Created() {
  InitializeReferences();
  // The toy can't be gripped by its sphere until ActivateSphereCollider() is called.
  DeactivateSphereCollider();
}

void LocationModel::InitializeReferences() {
  if (!linkModel) linkModel = node()->Get<LinkModel>();
  // Comes second because it asks linkModel, which the line above may just have found.
  if (!scaleBody) scaleBody = linkModel->ScaleablePart();
}

void LocationModel::InitializeOnSpot(LocationSpot* spot) {
  InitializeReferences();
  node()->SetPose(spot->LinkPoint()->pose());
  node()->SetParent(spot->node());
  if (scaleBody) {
    scaleBody->SetLocalPosition(kZero);
    scaleBody->SetLocalRotation(kNoRotation);
  }
  // Set as after a landing, so a later drag frees this spot in the same way.
  magnitedTo_ = installedTo_ = spot;
  spot->SetAsUsed();
  spot->Hide(true);
  isInLinkSpot_ = true;
}

void LocationModel::InitializeStickers() {
  int count = 0;
  for (const saved::SavedSticker& record : PlayerData::Instance().savedStickers.Value) {
    // Records belong to a toy by its node's name. The count rises only for matches, so a toy's
    // stickers are numbered from 0 without gaps.
    if (record.modelName != node()->name) continue;
    Node* copy = Instantiate(stickerTemplate, linkModel->AnimatorBody());
    copy->SetLocalPosition(record.localPosition);
    copy->SetLocalRotation(record.localRotation);
    Sticker* sticker = copy->Get<Sticker>();
    sticker->StartSequence(ShowingOnceLoaded(sticker, count++, record));
  }
  if (count == 0) LogWarning("There is no saved stickers for {} model.", node()->name);
}

void LocationModel::Grip() {
  // Caught on its way back, it follows the finger and nothing else.
  returnTweener_.Kill();
  // Otherwise cleared only at the end of the return flight, which has just been cut short.
  isInReturn_ = false;
  node()->layer = Layer::IgnoreRaycast;
  node()->SetParent(nullptr);
  isInGrip_ = true;
  // The spot itself stays occupied until the first UpdateGripPosition() or a hover over another
  // spot calls LeaveSpot().
  isInLinkSpot_ = false;
  OnModelGripped();
}

void LocationModel::UnGrip() {
  node()->layer = Layer::Default;
  isInGrip_ = false;
}

void LocationModel::UpdateGripPosition(Vec3 position) {
  // A landing can't be pulled aside by a finger that still moves.
  if (isMagnitingToLink_) return;
  LeaveSpot();
  // Covers a share of the remaining way each frame: with a frame of 0.02 seconds, 17 * 0.02 = 0.34
  // of it.
  node()->SetPosition(Lerp(node()->position(), position, kFollowSpeed * Time::Delta()));
}

// Each reference is emptied before its spot is told, so repeated calls during a drag announce the
// exit and free the spot just once.
void LocationModel::LeaveSpot() {
  if (LocationSpot* spot = std::exchange(magnitedTo_, nullptr)) OnModelAimExit(spot);
  if (LocationSpot* spot = std::exchange(installedTo_, nullptr)) {
    spot->Show();
    spot->SetAsUnUsed();
  }
}

void LocationModel::TurnTo(Quat rotation, float seconds) {
  turnTweener_.Kill();
  turnTweener_ = tween::Rotate(node(), rotation, seconds);
}

void LocationModel::MagniteToAim(LocationSpot* spot) {
  if (magnitedTo_ == spot) return;
  // Finishes an earlier hover move at once, so two tweens don't pull at the position together.
  magniteTweener_.Complete();
  // It may come straight from the spot that it stood on.
  LeaveSpot();
  OnModelInAimPlaced(spot);
  magnitedTo_ = spot;
  TurnTo(spot->AimPoint()->rotation(), kTurnSeconds);
  magniteTweener_ = tween::Move(node(), spot->AimPoint()->position(), kAimSeconds);
}

void LocationModel::UnMagnite() {
  // magnitedTo_ is kept here; the exit event comes with the next LeaveSpot().
  magniteTweener_.Kill();
  TurnTo(start_.rotation, kTurnSeconds);
}

void LocationModel::MagniteToLink(LocationSpot* spot) {
  magniteTweener_.Complete();
  // Both flags are raised before the flight, so the toy counts as on its spot from the first
  // moment of landing.
  isMagnitingToLink_ = isInLinkSpot_ = true;
  SpotNumber = spot->SpotNumber();
  magnitedTo_ = installedTo_ = spot;
  spot->SetAsUsed();
  TurnTo(spot->LinkPoint()->rotation(), kLandingSeconds);
  // The jump starts 0.85 * 0.1 = 0.085 seconds in, just before touchdown.
  tween::DelayedCall(this, kJumpShare * kLandingSeconds, [this] { linkModel->JumpDown(); });
  tween::Float(this, 0, 1, kLandingSeconds,
               [this, from = node()->position()](float share) {
                 // The link point is read anew at every step, so the toy lands correctly even if
                 // the diorama is still moving.
                 node()->SetPosition(Lerp(from, installedTo_->LinkPoint()->position(), share));
               })
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { Land(); });
}

void LocationModel::Land() {
  installedTo_->Hide(false);
  node()->SetParent(installedTo_->node());
  OnModelPlaced();
  // Cleared last: handlers of OnModelPlaced still see the landing as under way.
  isMagnitingToLink_ = false;
}

void LocationModel::ReturnToStartTransform() {
  isInReturn_ = true;
  // Raised as the flight back begins, not when the toy arrives.
  OnModelReturn();
  TurnTo(start_.rotation, kReturnSeconds);
  returnTweener_ = tween::Move(node(), start_.position, kReturnSeconds).OnComplete(this, [this] {
    isInReturn_ = false;
  });
}

void LocationModel::ActivateSphereCollider() { node()->Get<SphereCollider>()->SetEnabled(true); }

void LocationModel::DeactivateSphereCollider() { node()->Get<SphereCollider>()->SetEnabled(false); }

void LocationModel::DisableColliders() {
  // Takes in the gripping sphere as well, so that must be switched on afterwards if it is needed.
  for (Collider* collider : node()->GetAllInChildren<Collider>(Inactive::Include)) {
    collider->SetEnabled(false);
  }
}

}  // namespace eggshelf
