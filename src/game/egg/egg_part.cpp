/*
 * Takes a part from fixed in the shell to killed, and finds the neighbours that hold it up. Both
 * ways of killing run `BreakOff` first and `LeaveEgg` later, so listeners to `OnKillPart` already
 * see the part as dead. The neighbour list feeds `LiveNeighbourCount`, by which a shell decides
 * what falls, and the methods that kill neighbours directly.
 */
#include "game/egg/egg_part.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "engine/tween/tween.h"
#include "game/flow/level_phase.h"

namespace eggshelf {
namespace {

constexpr float kDissolveSeconds = 0.3f;
constexpr float kReachBehindCenter = 0.2f;
constexpr float kSearchSwell = 1.025f;

void AddOnce(EggPart::Parts& parts, EggPart* part) {
  if (std::ranges::find(parts, part, &Ref<EggPart>::get) == parts.end()) parts.push_back(part);
}

}  // namespace

void EggPart::Created() {
  rigidbody_ = node()->Get<RigidBody>();
  meshCollider_ = node()->Get<Collider>();
  // Without a phase above it, `phase_` stays null and a killed part keeps its parent.
  if (const auto* phase = node()->GetInParent<ILevelPhase>()) phase_ = phase->Transform();
}

int EggPart::LiveNeighbourCount() const {
  // Empty entries count as no support, just like killed parts.
  return std::ranges::count_if(connectedEggs,
                               [](const EggPart* part) { return part && !part->isKilled_; });
}

void EggPart::Kill(float directionalForce, float rotationForce, bool doForce) {
  // Also ends the chain when two parts list each other in `autoKillParts`.
  if (isKilled_) return;
  BreakOff();
  if (doForce) {
    // Measured from the parent, so it must come before `LeaveEgg` changes the parent. A negative
    // force turns this inward direction outward.
    const Vec3 inward = Normalized(node()->parent()->position() - node()->position());
    // A kinematic body ignores forces, so it is released before the push.
    rigidbody_->isKinematic = false;
    rigidbody_->AddForce(inward * directionalForce, ForceMode::Impulse);
    rigidbody_->AddTorque(kRight * rotationForce, ForceMode::Impulse);
  }
  LeaveEgg();
  for (const Ref<EggPart>& part : autoKillParts) part->Kill(true);
}

void EggPart::DissolveKill() {
  if (isKilled_) return;
  BreakOff();
  const std::shared_ptr<Material> material = node()->Get<Renderer>()->material();
  // Starts from the material's present level, and the callback shares ownership of the material
  // for as long as the fade needs it. Parts in `autoKillParts` are not killed along with this one.
  tween::Float(this, material->GetFloat("_Level"), 1, kDissolveSeconds,
               [material](float level) { material->SetFloat("_Level", level); });
  LeaveEgg();
}

void EggPart::BreakOff() {
  meshCollider_->SetEnabled(false);
  isKilled_ = true;
  node()->layer = Layer::IgnoreRaycast;
}

void EggPart::LeaveEgg() {
  // Listeners run while the part is still under its old parent, and may kill more parts before
  // this call returns.
  OnKillPart();
  // Under the phase it no longer turns with the stand, and is still cleared with the level.
  if (phase_) node()->SetParent(phase_);
}

int EggPart::FriendCount(int wanted) const {
  // Five wanted of three neighbours gives 3, and a negative number gives 0.
  return std::clamp(wanted, 0, static_cast<int>(connectedEggs.size()));
}

EggPart::Parts EggPart::DestroyFreinds(int destroyFriends, bool withImpulse) {
  return DestroyFreinds(destroyFriends, kDirectionalForce, kRotationForce, withImpulse);
}

EggPart::Parts EggPart::DestroyFreinds(int destroyFriends, float directionalForce,
                                       float rotationForce, bool withImpulse) {
  Parts friends;
  const int count = FriendCount(destroyFriends);
  for (int i = 0; i < count; ++i) {
    const Ref<EggPart> picked = connectedEggs[Random::Range(0, count)];
    picked->Kill(directionalForce, rotationForce, withImpulse);
    // A repeated pick is listed once, so the result can be shorter than `count`: picks 2, 0, 2
    // give two parts.
    AddOnce(friends, picked);
  }
  return friends;
}

EggPart::Parts EggPart::DestroyFreindsBetterRandom(int destroyFriends, bool withImpulse) {
  return DestroyFreindsBetterRandom(destroyFriends, kDirectionalForce, kRotationForce, withImpulse);
}

EggPart::Parts EggPart::DestroyFreindsBetterRandom(int destroyFriends, float directionalForce,
                                                   float rotationForce, bool withImpulse) {
  // A copy, so the shuffle leaves `connectedEggs` in order. Chance decides only the sequence: with
  // two wanted of five, the first two are killed, in either order.
  Parts friends(connectedEggs.begin(), connectedEggs.begin() + FriendCount(destroyFriends));
  Random::Source().Shuffle(friends);
  for (const Ref<EggPart>& part : friends) part->Kill(directionalForce, rotationForce, withImpulse);
  return friends;
}

void EggPart::ScaleDown(float duration, Ease ease) { tween::Scale(node(), 0, duration).Ease(ease); }

void EggPart::CallculateMeshCollider(const Node* parent) {
  // A killed part must keep its collider off, and a searching part needs its collider on until the
  // search ends.
  if (isKilled_ || inProcessOfFind_) return;
  // With the parent at z 1, a part at 1.1 can be reached and a part at 1.3 cannot.
  meshCollider_->SetEnabled(node()->position().z - parent->position().z < kReachBehindCenter);
}

void EggPart::FindConnectedParts(bool clear) {
  if (clear) connectedEggs.clear();
  StartSequence(Searching());
}

Sequence EggPart::Searching() {
  co_await NextFrame();
  // Pose and scale are noted before the swelling, and both are put back at the end.
  const Pose pose = node()->pose();
  const Vec3 scale = node()->localScale();
  meshCollider_->isTrigger = true;
  meshCollider_->SetEnabled(true);
  meshCollider_->OnTriggerEnter.Subscribe(this, &EggPart::OnTouched);
  // Parts that only meet at their faces overlap once swollen by 2.5 percent. The subscription is
  // already in place, so no touch is missed.
  node()->SetLocalScale(scale * kSearchSwell);
  inProcessOfFind_ = true;
  // Touches are reported by a step, which two short frames need not hold.
  co_await NextStep();
  co_await NextFrame();
  node()->SetLocalScale(scale);
  node()->SetPose(pose);
  meshCollider_->isTrigger = false;
  meshCollider_->OnTriggerEnter.Unsubscribe(this);
  inProcessOfFind_ = false;
}

void EggPart::OnTouched(Collider* other) {
  EggPart* part = other->node()->Get<EggPart>();
  // Colliders that belong to no egg part are ignored.
  if (!part) return;
  const size_t known = connectedEggs.size();
  AddOnce(connectedEggs, part);
  // The list grows only for a new neighbour, so repeated touches are not logged.
  if (connectedEggs.size() > known) Log("{} adding {}", node()->name, other->node()->name);
}

}  // namespace eggshelf
