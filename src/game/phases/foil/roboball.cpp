/*
 * Knocks plates off a ball and keeps its state in their bodies: a kinematic plate is still held.
 * Hit() chooses a plate, KillPart() frees and kicks it, and the event follows when none is held.
 */
#include "game/phases/foil/roboball.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/random.h"
#include "engine/tween/animator.h"
#include "game/phases/crash/part_hit.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

std::vector<Ref<RigidBody>> Roboball::KinematicRgParts() const {
  std::vector<Ref<RigidBody>> held = partRgs;
  std::erase_if(held, [](const RigidBody* part) { return !part->isKinematic; });
  return held;
}

void Roboball::Hit(Vec2 screenPos) {
  animator->SetTrigger("hit");
  const auto hit = HitUnder(screenPos, hitMask);
  // A miss and a hit on something without a body both lead to a random held plate.
  if (RigidBody* part = hit ? hit->node()->Get<RigidBody>() : nullptr) {
    KillPart(part);
  } else {
    KillRandomPart();
  }
}

void Roboball::KillPart(RigidBody* part) {
  constexpr Vec3 kPoofOffset = 0.5f * kBack;
  const Node* plate = part->node();
  // With a force of 15, a local y of 0.2 spins by 15, and a y of 0 or less by -15.
  const float spin = plate->localPosition().y > 0 ? torqueForce : -torqueForce;
  const Vec3 away = Normalized(plate->position() - node()->parent()->position());
  // Must precede the impulses, since forces don't move a kinematic body.
  part->isKinematic = false;
  part->AddTorque(kForward * spin, ForceMode::Impulse);
  part->AddForce(away * killForce, ForceMode::Impulse);
  SpawnShot(node(), poofFxTemplate, plate->position() + kPoofOffset);
  CheckForComplete();
}

void Roboball::KillRandomPart() {
  const std::vector<Ref<RigidBody>> held = KinematicRgParts();
  if (!held.empty()) KillPart(Random::Pick(held));
}

void Roboball::CheckForComplete() {
  if (KinematicRgParts().empty() && !std::exchange(isKilled_, true)) OnAllRigibodiesKilled();
}

void Roboball::HideObjectsAfterOpen() {
  for (const Ref<Node>& object : hideObjects) object->SetActive(false);
}

}  // namespace eggshelf
