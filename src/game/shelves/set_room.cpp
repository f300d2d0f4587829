/*
 * Passes the state of a room on to what stands in it: the clip values to its materials, the rest
 * to its title and decorations. Creation gathers these and notes the clip values the materials
 * began with. A sweep then sets the side to keep once and moves the clip position as it goes.
 */
#include "game/shelves/set_room.h"

#include "engine/core/log.h"
#include "game/shelves/room_item.h"
#include "game/shelves/shelf_keeper_title.h"

namespace eggshelf {
namespace {

constexpr const char* kClipPosition = "_ClipPosition";
constexpr const char* kInverseClip = "_InverseClip";
constexpr Vec4 kLeftOfEverything{-20, 0, 0, 0};

}  // namespace

void SetRoom::Created() {
  CollectClipMaterials();
  if (!materials_.empty()) {
    // The first material speaks for the whole room: ApplyStartProperties gives its two values to
    // all of them.
    startClipPos_ = materials_.front()->GetVector(kClipPosition);
    startInvClip_ = materials_.front()->GetFloat(kInverseClip);
  }
  for (RoomItem* item : node()->GetAllInChildren<RoomItem>()) {
    roomItems_.push_back(item);
    item->InitializeDissolveParametres(edgeColour1, edgeColour2);
  }
}

void SetRoom::CollectClipMaterials() {
  materials_ = MaterialsUnder(node());
  std::erase_if(materials_, [](const MaterialPtr& it) { return !it->HasProperty(kClipPosition); });
}

void SetRoom::ShowRoomItems(bool immediate) {
  for (RoomItem* item : roomItems_) item->Show(immediate);
}

void SetRoom::HideRoomItems(bool immediate) {
  for (RoomItem* item : roomItems_) item->Hide(immediate);
}

void SetRoom::ShowTitle(const ShelfKeeperView& keeperView) {
  ShowTitleObjects(false);
  keeperTitle->Show(keeperView, true);
}

void SetRoom::HideTittle(bool immediate) { keeperTitle->Hide(immediate); }

void SetRoom::ScaleTitleObjects(float scale, bool immediate) {
  for (Node* object : titleObjects) {
    // Without this a pop still running from an earlier call would pull the scale towards its own
    // end.
    tween::KillAll(object);
    const Tween pop = tween::Scale(object, scale, 0.2f);
    if (immediate) pop.Complete();
  }
}

void SetRoom::SetInverseAs(bool stateInverse) {
  for (const MaterialPtr& material : materials_) {
    material->SetFloat(kInverseClip, stateInverse ? 1 : -1);
  }
}

void SetRoom::UpdateClipPosition(Vec4 clipPosition) {
  for (const MaterialPtr& material : materials_) material->SetVector(kClipPosition, clipPosition);
}

void SetRoom::ApplyStartProperties() {
  Log("{}", node()->name);
  UpdateClipPosition(startClipPos_);
  // Only the sign survives: 1 comes back as 1, while 0 and below come back as -1.
  SetInverseAs(startInvClip_ > 0);
}

void SetRoom::RevealMaterials() {
  // Gathers anew, so it does not rely on Created having run.
  CollectClipMaterials();
  SetInverseAs(false);
  UpdateClipPosition(kLeftOfEverything);
}

}  // namespace eggshelf
