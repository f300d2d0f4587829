/*
 * Keeps one room per look and wipes from the active one to the next with a moving clip point.
 * TranslateTo gives the two rooms opposite sides of hidePoint, and each tween step hands its
 * position to both. Only when the sweep completes does the target become the active room, so until
 * then ActiveSetRoom is the one being left. Initialize must come first, since the other steps use
 * the active room.
 */
#include "game/shelves/set_room_creator.h"

#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/player_data.h"
#include "game/shelves/set_room.h"

namespace eggshelf {
namespace {

const std::vector<ShelfKeeperView>& Views() {
  return ModelSetSystem::Instance().modelSetData.shelfKeeperViews;
}

void HideTitle(SetRoom* room, bool immediate) {
  room->HideTittle(immediate);
  room->HideTitleObjects(immediate);
}

}  // namespace

int SetRoomCreator::GetRepeatedId(int id) {
  const int count = std::ssize(Views());
  // The second remainder brings negative ids into range: with 3 looks, -1 gives -1, then 2, and 7
  // gives 1, then 4, then 1. There must be at least one look.
  return (id % count + count) % count;
}

const ShelfKeeperView& SetRoomCreator::GetKeeperViewById(int id) {
  return Views()[GetRepeatedId(id)];
}

void SetRoomCreator::Initialize() {
  activeId_ = PlayerData::Instance().savedActiveSetRoom.Value;
  activeSetRoom_ = GetSetRoom(activeId_);
  HideTitle(activeSetRoom_, true);
  activeSetRoom_->ShowRoomItems(true);
  RevealActiveRoom();
}

void SetRoomCreator::RevealActiveRoom() {
  // With the point at the left end and the right side kept, the whole room shows.
  hidePoint->SetPosition(leftPoint->position());
  activeSetRoom_->SetInverseAs(false);
  UpdateClipParametres();
}

SetRoom* SetRoomCreator::GetSetRoom(int id) {
  // A reference into the map, so the room made below is stored for the next call.
  Ref<SetRoom>& room = spawnedRoom_[GetRepeatedId(id)];
  if (!room) {
    const auto source = AssetLoadUtility::GetPreloadedAsset(GetKeeperViewById(id).setRoomTemplate);
    room = Instantiate(*source, node())->Get<SetRoom>();
  }
  room->node()->SetActive(true);
  return room;
}

void SetRoomCreator::TranslateTo(int fromId, int toId, bool showTargetRoomItems,
                                 bool showRoomTitle) {
  // Must come before GetSetRoom: it deactivates the old target, which may be the very room that is
  // wanted now.
  if (IsInTransition()) AbandonSweep();
  targetSetRoom_ = GetSetRoom(toId);
  if (targetSetRoom_ == activeSetRoom_) return;

  HideTitle(targetSetRoom_, true);
  targetSetRoom_->HideRoomItems(true);
  activeSetRoom_->HideTittle(false);
  activeSetRoom_->HideRoomItems(false);

  // Going from 2 to 3, the point runs from right to left. The active room keeps what is left of it
  // and the target what is right, so the new room grows in from the right.
  const bool isForward = fromId < toId;
  hidePoint->SetPosition((isForward ? rightPoint : leftPoint)->position());
  activeSetRoom_->SetInverseAs(isForward);
  targetSetRoom_->SetInverseAs(!isForward);
  // Both rooms need the new point now, or they would be drawn with an old one until the tween's
  // first update.
  UpdateClipParametres();

  const Vec3 end = (isForward ? leftPoint : rightPoint)->position();
  transitionTweener_ = tween::Move(hidePoint, end, translateDuration);
  transitionTweener_.OnUpdate(this, [this] { UpdateClipParametres(); });
  transitionTweener_.OnComplete(this, [=, this] {
    activeSetRoom_->node()->SetActive(false);
    activeSetRoom_ = targetSetRoom_;
    activeId_ = toId;
    if (showTargetRoomItems) activeSetRoom_->ShowRoomItems(false);
    if (showRoomTitle) ShowActiveTitleRoom();
  });
}

// Left as they are, the two half rooms would stay for good.
void SetRoomCreator::AbandonSweep() {
  transitionTweener_.Kill();
  targetSetRoom_->node()->SetActive(false);
  RevealActiveRoom();
}

void SetRoomCreator::ShowActiveTitleRoom() { activeSetRoom_->ShowTitle(ActiveKeeperView()); }

void SetRoomCreator::HideActiveTitleRoom() { HideTitle(activeSetRoom_, false); }

void SetRoomCreator::UpdateClipParametres() {
  const Vec4 clipPosition(hidePoint->position(), 0);
  activeSetRoom_->UpdateClipPosition(clipPosition);
  // There is no target before the first TranslateTo.
  if (targetSetRoom_) targetSetRoom_->UpdateClipPosition(clipPosition);
}

void SetRoomCreator::LoadActiveViewShelfObject() {
  AssetLoadUtility::PreloadAssetAsync(ActiveKeeperView().shelfObjectTemplate);
}

}  // namespace eggshelf
