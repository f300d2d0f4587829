/*
 * Takes hit pieces off the dessert and hangs each on a fresh balloon. The number of pieces left
 * decides when the dessert turns round and when `onDessertOver` fires.
 */
#include "game/props/dessert_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/feedback/sound.h"
#include "game/props/prize_baloon.h"

namespace eggshelf {

bool DessertController::Holds(const Node* element) const {
  return element->IsUnder(node()) && element->Get<RigidBody>();
}

void DessertController::DeleteDessertPart(Node* hittedElement, Vec3 hitPoint) {
  constexpr int kSecondSidePieces = 3;
  if (!Holds(hittedElement)) return;
  --dessertsCount;
  hittedElement->Get<Collider>()->SetEnabled(false);
  // Once under `sky` the piece no longer passes `Holds`, so a second hit cannot count it twice.
  hittedElement->SetParent(sky);
  TieBalloon(hittedElement, hitPoint);
  Instantiate(balloonSpawnParticle, {hitPoint, kNoRotation}, sky);
  // With six pieces, the third hit leaves 3 and queues the flip, and the sixth leaves 0 and queues
  // the end.
  if (dessertsCount <= 0) {
    tween::DelayedCall(this, rotationDelay, [this] { onDessertOver(); }).RealTime();
  } else if (dessertsCount == kSecondSidePieces) {
    tween::DelayedCall(this, rotationDelay, [this] { SwitchMode(); }).RealTime();
  }
}

void DessertController::TieBalloon(Node* piece, Vec3 point) {
  Node* balloon = Instantiate(prizeBaloonTemplate, sky);
  balloon->SetPosition(point);
  const auto& color = materials.at(materialIndex_++ % materials.size());
  balloon->GetInChildren<PrizeBaloon>()->Attach(piece->Get<RigidBody>(), color);
  // Read after `Attach`, which changes the parent that this scale is relative to, and before the
  // zero below wipes it.
  const Vec3 fullSize = balloon->localScale();
  balloon->SetLocalScale(0);
  tween::Scale(balloon, fullSize, balloonScaleDuration).Ease(balloonScaleEase);
}

void DessertController::SwitchMode() {
  tween::DelayedCall(this, rotationSpeed, [this] {
    for (const Ref<Collider>& collider : secondSide) collider->SetEnabled(true);
  }).RealTime();
  Sound::Instance().Flip();
  tween::LocalRotate(node(), kNoRotation, rotationSpeed);
}

}  // namespace eggshelf
