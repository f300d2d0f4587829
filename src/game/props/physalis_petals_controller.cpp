/*
 * Opens petals, either the one that was hit or the next in order. `petals` tells which are still
 * closed, while `count` decides when the husk turns and when `onPetalsOver` fires.
 */
#include "game/props/physalis_petals_controller.h"

#include "engine/physics/collider.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "game/feedback/sound_data.h"

namespace eggshelf {

void PhysalisPetalsController::OpenPetal(Node* hittedTransform, Vec3 hitPosition) {
  constexpr int kSecondSidePetals = 2;
  Node* petal = ClosedPetalOf(hittedTransform);
  if (!petal) return;
  --count;
  hitSound->PlayNext();
  // From here on `ClosedPetalOf` returns null for this petal, so it cannot be counted again, and
  // `OpenNextPetal` finds the following one in front.
  std::erase(petals, petal);
  for (Animator* animator : petal->GetAllInChildren<Animator>()) animator->SetTrigger("open");
  Instantiate(clickTemplate, {hitPosition, kNoRotation}, node()->parent());
  for (Collider* collider : petal->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  // With six petals, the fourth opening leaves 2 and starts the turn, and the sixth leaves 0.
  if (count == kSecondSidePetals) ShowSecondSide();
  if (count <= 0) tween::DelayedCall(this, rotateDelay, [this] { onPetalsOver(); }).RealTime();
}

void PhysalisPetalsController::OpenNextPetal(Vec3 hitPosition) {
  if (!petals.empty()) OpenPetal(petals.front(), hitPosition);
}

Node* PhysalisPetalsController::ClosedPetalOf(const Node* piece) const {
  const auto* root = piece->GetInParent<PhysalisPetalRoot>();
  return root && std::count(petals.begin(), petals.end(), root->node()) > 0 ? root->node()
                                                                            : nullptr;
}

void PhysalisPetalsController::ShowSecondSide() {
  // The second side takes hits only when the turn has ended, not when it starts.
  tween::LocalRotate(node(), secondAngle, rotateSpeed).Delay(rotateDelay).OnComplete(this, [this] {
    // A tap that missed may have opened one of them meanwhile.
    for (const Ref<Collider>& collider : petalsColliders)
      collider->SetEnabled(ClosedPetalOf(collider->node()) != nullptr);
  });
}

}  // namespace eggshelf
