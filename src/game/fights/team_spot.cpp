/*
 * Holds one toy of the team, flies it between its shelf and this spot, and keeps the saved record
 * in step. TakeShelfItem notes the toy's shelf place, which both later moves rely on, so it has to
 * come first. Moving a toy home does not free the spot: FreeSpot alone clears the toy and its
 * record.
 */
#include "game/fights/team_spot.h"

#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/save/player_data.h"
#include "game/shelves/shelf_item.h"

namespace eggshelf {
namespace {

constexpr float kFlightSeconds = 0.3f;

/// Flies the toy to a place under a new parent. Gives the tween of its height.
Tween Fly(Node* toy, Node* parent, Vec3 position, Vec3 scale, Ease heightEase) {
  // An older flight has to end before the parent changes, as its targets are local to the old
  // parent and it would pull against the new tweens.
  tween::KillAll(toy);
  toy->SetParent(parent);
  tween::LocalMoveX(toy, position.x, kFlightSeconds);
  tween::LocalMoveZ(toy, position.z, kFlightSeconds);
  tween::Scale(toy, scale, kFlightSeconds);
  return tween::LocalMoveY(toy, position.y, kFlightSeconds).Ease(heightEase);
}

}  // namespace

saved::TeamMember& TeamSpot::TeamMember() const {
  return PlayerData::Instance().team.Value.at(id_);
}

void TeamSpot::TakeShelfItem(ShelfItem* toy) {
  shelfItem_ = toy;
  toy->SpotIn();
  TeamMember() = {toy->node()->name, toy->ShelfId};
  PlayerData::Instance().team.Save();
  // It may still be flying home, and its place is where that flight ends.
  tween::CompleteAll(toy->node());
  SaveModelShelfTransform(toy->node());
  OnSpotStateChanged();
}

void TeamSpot::FreeSpot() {
  // The record decides, not the toy: a saved toy that was not found has no model to move, yet its
  // record is still cleared below.
  if (TeamMember().IsFree()) return;
  LaunchFreeFx();
  // Needs shelfItem_, so the pointer is cleared after it.
  MoveModelToShelfTransform(false);
  shelfItem_ = nullptr;
  TeamMember().Free();
  PlayerData::Instance().team.Save();
  OnSpotStateChanged();
}

void TeamSpot::SaveModelShelfTransform(const Node* model) {
  modelShelfParent_ = model->parent();
  modelShelfPos_ = model->localPosition();
  modelShelfRot_ = model->localRotation();
  modelShelfScale_ = model->localScale();
}

void TeamSpot::MoveModelToSpotTransform(bool immediate) {
  if (!shelfItem_) return;
  Node* toy = shelfItem_->node();
  // Scales from the size on the shelf, not the present one, so repeated moves do not add up: 1.5
  // on the shelf gives 1.8 here each time.
  const Tween fall = Fly(toy, modelSpot, kZero, modelShelfScale_ * scaleUpMultip, Ease::InSine);
  if (immediate) {
    tween::CompleteAll(toy);
  } else {
    fall.OnComplete(this, [this] { modelStandFx->Play(); });
  }
  // Needed again on reopening, because the move to the shelf marked the toy as out while the spot
  // kept it.
  shelfItem_->SpotIn();
  StopFreeFx();
}

void TeamSpot::MoveModelToShelfTransform(bool immediate) {
  if (!shelfItem_) return;
  Node* toy = shelfItem_->node();
  shelfItem_->SpotOut();
  Fly(toy, modelShelfParent_, modelShelfPos_, modelShelfScale_, Ease::OutQuart);
  tween::LocalRotate(toy, modelShelfRot_, kFlightSeconds);
  if (immediate) return tween::CompleteAll(toy);
  LaunchFreeFx();
  modelStandFx->Play();
}

void TeamSpot::LaunchFreeFx() { standFx->Play(); }

void TeamSpot::StopFreeFx() {
  standFx->Stop();
  standFx->Clear();
}

void TeamSpot::Show() {
  node()->SetActive(true);
  if (TeamMember().IsFree()) LaunchFreeFx();
}

}  // namespace eggshelf
