/*
 * Turns the primary pointer into moves of a toy: `Update` grips and releases on the pointer's
 * edges, while `PhysicsStep` carries the gripped toy between them. They share `magniteSpot_`,
 * which the steps set and a release reads to choose between landing and going back.
 */
#include "game/phases/location/object_dragger.h"

#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "game/camera/eye.h"
#include "game/camera/ray_caster.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_spot.h"

namespace eggshelf {

void ObjectDragger::Update() {
  if (isCompleted_) return;
  const PrimaryPointer& pointer = Service<Pointers>().primary();
  // One finger may be lifted in the frame in which the next goes down.
  if (modelInGripp_ && (pointer.released || pointer.pressed)) Release();
  if (pointer.pressed) Grip();
}

void ObjectDragger::Grip() {
  LocationModel* model = nullptr;
  // A toy still on its way to a link point cannot be gripped.
  if (!RayCaster::IsRaycastHitOverTheObject(model, gripMask) || model->IsMagnitingToLink()) return;
  modelInGripp_ = model;
  model->Grip();
}

void ObjectDragger::Release() {
  if (magniteSpot_) {
    modelInGripp_->MagniteToLink(magniteSpot_);
  } else {
    modelInGripp_->ReturnToStartTransform();
  }
  std::exchange(modelInGripp_, nullptr)->UnGrip();
}

void ObjectDragger::PhysicsStep() {
  const PrimaryPointer& pointer = Service<Pointers>().primary();
  if (!pointer.held || !modelInGripp_) return;
  const auto hit = physics::Raycast(Eye::Instance().RayThrough(pointer.position));
  if (!hit) return;
  const Vec3 target = hit->point + gripOffset;
  // The first spot in list order that attracts the target wins, even if a later one is nearer.
  for (const Ref<LocationSpot>& spot : locationSpots_) {
    if (!spot->Attracts(target)) continue;
    magniteSpot_ = spot;
    return modelInGripp_->MagniteToAim(spot);
  }
  // Only the step that leaves a spot frees the toy from it.
  if (std::exchange(magniteSpot_, nullptr)) modelInGripp_->UnMagnite();
  modelInGripp_->UpdateGripPosition(target);
}

}  // namespace eggshelf
