/*
 * Polls the primary pointer each frame and turns it into a grip, a drag or a release, in that
 * order of a part's life. A grip casts a ray, picks the closest part of the current toy and shows
 * the ghost it belongs to. While held, the part either follows the finger over the move surface or
 * snaps to its ghost, and the release decides whether it is connected or sent back. The held part
 * and its ghost are set together and used by all three steps.
 */
#include "game/phases/link/part_linker.h"

#include "engine/core/log.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/camera/eye.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kAimSeconds = 0.2f;

std::optional<RaycastHit> Cast(Vec2 pointer, LayerMask mask) {
  return physics::Raycast(Eye::Instance().RayThrough(pointer), physics::kUnlimited, mask);
}

}  // namespace

void PartLinker::Update() {
  if (!linkModel_) return;
  const PrimaryPointer& pointer = Service<Pointers>().primary();
  // One finger may be lifted in the frame in which the next goes down.
  if (pointer.released || (partInGrip_ && pointer.pressed)) Release();
  if (pointer.pressed) Grip(pointer.position);
  if (pointer.held && partInGrip_) Drag(pointer.position);
}

// Compares the centres of the parts' rendered bounds, not of their colliders. Colliders without a
// part, and parts that the current toy doesn't pair with a ghost, are passed over; null means that
// nothing suitable lies within gripRadius.
LinkModelPart* PartLinker::NearestPart(Vec3 point) const {
  LinkModelPart* nearest = nullptr;
  float nearestDistance = physics::kUnlimited;
  for (const Collider* collider : physics::OverlapSphere(point, gripRadius)) {
    LinkModelPart* part = collider->node()->Get<LinkModelPart>();
    if (!part || !linkModel_->GetModelPartPair(part)) continue;
    const float distance = glm::distance(point, part->renderer()->bounds().Center());
    if (distance >= nearestDistance) continue;
    nearest = part;
    nearestDistance = distance;
  }
  return nearest;
}

void PartLinker::Grip(Vec2 pointer) {
  const auto hit = Cast(pointer, gripMask);
  if (!hit) return;
  // Stored even if no part is found, so the guide sphere shows where the search was made.
  lastTouch_ = hit->point;
  LinkModelPart* part = NearestPart(hit->point);
  // A part already snapped to its ghost can't be picked up again.
  if (!part || part->IsInAim()) return;

  partInGrip_ = part;
  partInGripProjection_ = linkModel_->GetModelPartPair(part)->correctProjection;
  partInGripProjection_->Show();
  partInGripProjection_->Highlight();
  const Node* ghost = partInGripProjection_->node();
  if (moveSurface) {
    const Vec3 sight = ghost->position() - Eye::Instance().node()->position();
    moveSurface->SetPose({ghost->position(), LookRotation(sight)});
  }
  part->Grip();
  part->UpdateRotation(ghost->rotation());
  // Every part that is not in aim leaves raycasting for the length of the grip; Release() brings
  // them back.
  for (const Ref<LinkModelPart>& other : linkModel_->UseableParts()) {
    if (!other->IsInAim()) other->IgnoreRaycast();
  }
  OnGrip();
}

void PartLinker::Drag(Vec2 pointer) {
  const auto hit = Cast(pointer, rayMoveMask);
  if (!hit) return;
  const Vec3 target = hit->point + gripOffset;
  LinkModelPart& part = *partInGrip_;
  LinkModelPartProjection& ghost = *partInGripProjection_;
  // Both the part and the finger's target must be in range. The part alone would not do: once
  // snapped it stays near the ghost, and the finger could never pull it off again.
  if (ghost.IsPartInMagniteRange(part) && ghost.IsPointInMagniteRange(target)) {
    // Drag() runs every frame while the finger is down, so the snap is started only once.
    if (!part.IsInAim()) part.InstallToAim(kAimSeconds);
    return;
  }
  if (ghost.IsHided()) {
    ghost.Show();
    ghost.Highlight();
  }
  if (part.IsInAim()) {
    Log("unAim");
    part.UnAim();
  }
  part.UpdateGripPosition(target);
}

void PartLinker::Release() {
  // The grip is cleared before the callbacks run. A part that connects is recorded as installed,
  // while one that is not in aim goes back to its spot.
  if (LinkModelPart* part = std::exchange(partInGrip_, nullptr)) {
    if (part->CheckForConnect()) linkModel_->installedParts.push_back(part);
    part->UnGrip();
    if (!part->IsInAim()) part->ReturnToLocalZeroPosition();
    partInGripProjection_->UnHightlight();
    OnUngrip();
  }
  // Runs even when nothing was held, because any release of the pointer comes here.
  for (const Ref<LinkModelPart>& part : linkModel_->UseableParts()) {
    if (!part->IsInAim()) part->UseRaycast();
  }
}

void PartLinker::DrawGuides(Guides& guides) const {
  if (lastTouch_) guides.Sphere(*lastTouch_, gripRadius, Guides::kBlue);
}

}  // namespace eggshelf
