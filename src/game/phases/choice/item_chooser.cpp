#include "game/phases/choice/item_chooser.h"

#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "game/camera/eye.h"
#include "game/camera/ray_caster.h"
#include "game/feedback/vibration_initiator.h"
#include "game/input/item_chooser_lock.h"
#include "game/phases/choice/choice_point.h"
#include "game/phases/choice/egg.h"

namespace eggshelf {
namespace {

/// How much further the point reaches for an egg that has been let go.
constexpr float kDroppedReach = 0.475f;

Egg* EggOf(const IChooseable* item) { return item->Transform()->Get<Egg>(); }

}  // namespace

void ItemChooser::Update() {
  if (IsCompleted) return;
  const PrimaryPointer& pointer = Service<Pointers>().primary();
  // Even under a screen that a second finger has opened: an egg left in the grip would be lost.
  if (choosedItem_ && (pointer.released || pointer.pressed)) Release();
  if (pointer.pressed && !ItemChooserLock::Get().IsDisabled) Grip();
}

void ItemChooser::Grip() {
  IChooseable* item = nullptr;
  if (!RayCaster::IsRaycastHitOverTheObject(item, gripMask)) return;
  VibrationInitiator::Instance().QuickVibrate();
  choosedItem_ = item;
  item->Grip();
  OnEggStartHold(EggOf(item));
}

void ItemChooser::Release() {
  lastChoosedItem_ = std::exchange(choosedItem_, nullptr);
  eggDroppedSelected_ = false;
  lastChoosedItem_->UnGrip();
  OnMouseUp(EggOf(lastChoosedItem_));
}

void ItemChooser::PhysicsStep() {
  // An egg still in the air must not take the place of the one that was accepted.
  if (IsCompleted) return;
  const PrimaryPointer& pointer = Service<Pointers>().primary();
  if (choosedItem_) {
    if (pointer.held) Drag(pointer.position);
  } else if (!pointer.held && lastChoosedItem_) {
    DrawInDropped();
  }
}

void ItemChooser::Drag(Vec2 pointer) {
  const auto hit = physics::Raycast(Eye::Instance().RayThrough(pointer));
  if (!hit) return;
  if (choicePoint->CheckForChoose(hit->point) &&
      choicePoint->CheckForChoose(choosedItem_->Transform()->position())) {
    return choicePoint->MagniteChooseable(choosedItem_);
  }
  choosedItem_->UpdateGripPosition(hit->point + gripOffset);
  choicePoint->CheckForFreeSpot(choosedItem_);
}

void ItemChooser::DrawInDropped() {
  const Vec3 position = lastChoosedItem_->Transform()->position();
  if (!choicePoint->CheckForChoose(position, kDroppedReach)) return;
  choicePoint->MagniteChooseable(lastChoosedItem_);
  if (!std::exchange(eggDroppedSelected_, true)) OnDroppedEggSelected(EggOf(lastChoosedItem_));
}

}  // namespace eggshelf
