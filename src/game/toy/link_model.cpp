/*
 * Ties the parts, ghosts and animator of one toy together. On creation each part looks up its
 * ghost through the pairs, and each ghost receives the two shared materials. While the toy is
 * enabled, a connection shakes it, and once all its parts are connected the completion trigger and
 * event follow. `Kill` gives the parts rigid bodies, which `PhysicsStep` then pulls down.
 */
#include "game/toy/link_model.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/animator.h"
#include "game/authoring/help_functions.h"
#include "game/feedback/sound.h"
#include "game/screens/controls/action_buttons.h"

namespace eggshelf {
namespace {

constexpr float kSpeedChangeDuration = 0.2f;
constexpr float kKillShrinkDuration = 1;
constexpr Vec3 kKillGravity{0, -24.5f, 0};

}  // namespace

void LinkPair::Group() const {
  // It may be on its way to a spot or a socket.
  tween::KillAll(linkPart->node());
  // This comes after the tweens are killed, because one still running would write over the pose on
  // its next step.
  HelpFunctions::ResetLocalTransform(linkPart->node(), correctProjection->node());
}

void LinkPair::HideProjection() const { correctProjection->Hide(); }

void LinkPair::DisablePartCollider() const { linkPart->meshCollider()->SetEnabled(false); }

void LinkModel::Created() {
  for (size_t i = 0; i < useableParts.size(); ++i) {
    useableParts[i]->Initialize(*this);
    // The two lists are matched by index, and `at` throws if there are fewer ghosts than parts.
    useablePartProjections.at(i)->Initialize(projectionQKMaterial, highlightProjectionQKMaterial);
  }
}

void LinkModel::Enabled() {
  // The event is static and shared by all toys, so a part of another toy also reaches this
  // handler.
  LinkModelPart::OnConnected.Subscribe(this, &LinkModel::OnPartConnected);
  SkipPhaseButton::OnClick.Subscribe(this, [this] { GroupAsCompleted(false); });
}

void LinkModel::Disabled() {
  LinkModelPart::OnConnected.Unsubscribe(this);
  SkipPhaseButton::OnClick.Unsubscribe(this);
}

Node* LinkModel::AnimatorBody() const { return projectionAnimator->node()->children().at(0); }

const LinkPair* LinkModel::GetModelPartPair(const LinkModelPart* part) const {
  for (const LinkPair& pair : correctPairs) {
    if (pair.linkPart == part) return &pair;
  }
  return nullptr;
}

void LinkModel::OnPartConnected() {
  Shake();
  // With five parts, the first four connections only shake the toy; the fifth goes on to complete
  // it.
  if (!std::ranges::all_of(useableParts, &LinkModelPart::IsConnected)) return;
  Complete();
  OnComplete();
}

void LinkModel::GroupAsCompleted(bool disableColliders) {
  // Clearing the flag stops the pull in `PhysicsStep` and lets `Kill` work again.
  isKilled_ = false;
  for (const LinkPair& pair : correctPairs) {
    pair.Group();
    pair.HideProjection();
    if (disableColliders) pair.DisablePartCollider();
  }
  if (disableColliders && limitPlane) limitPlane->SetActive(false);
}

void LinkModel::ResetScaleableTransform() { HelpFunctions::ResetLocalTransform(scaleablePart); }

void LinkModel::Kill(float force, float radius, Vec3 centerOffset) {
  if (isKilled_) return;
  StopAnimation();
  node()->SetParent(nullptr);
  // Drops the bodies of an earlier burst, which is possible because `GroupAsCompleted` clears the
  // killed flag.
  rbs_.clear();
  for (const Ref<LinkModelPart>& part : useableParts) {
    const Ref<Node> piece = part->node();
    RigidBody* body = piece->Get<RigidBody>();
    if (!body) body = piece->Add<RigidBody>();
    // The engine's own gravity is off because `PhysicsStep` applies `kKillGravity`; with both, the
    // pulls would add up.
    body->useGravity = false;
    body->AddExplosionForce(force, node()->position() + centerOffset, radius);
    rbs_.push_back(body);
    // The ease keeps the pieces near full size at first and shrinks them mostly towards the end of
    // the second.
    tween::Scale(piece, 0.f, kKillShrinkDuration).Ease(Ease::InExpo).OnComplete(piece, [piece] {
      piece->SetActive(false);
    });
  }
  isKilled_ = true;
}

void LinkModel::PhysicsStep() {
  if (!isKilled_) return;
  // As an acceleration it ignores mass, so heavy and light parts fall alike.
  for (const Ref<RigidBody>& body : rbs_) body->AddForce(kKillGravity, ForceMode::Acceleration);
}

void LinkModel::StopAnimation() {
  // The speed eases to 0 over 0.2 seconds, so the body slows down instead of freezing in mid-pose.
  tween::Field(projectionAnimator, &projectionAnimator->speed, 0.f, kSpeedChangeDuration);
}

void LinkModel::UnStopAnimation() {
  tween::Field(projectionAnimator, &projectionAnimator->speed, 1.f, kSpeedChangeDuration);
}

void LinkModel::Shake() {
  Sound::Instance().PartShake();
  projectionAnimator->SetTrigger("shake");
}

void LinkModel::Complete() { projectionAnimator->SetTrigger("complete"); }

void LinkModel::JumpDown() { projectionAnimator->SetTrigger("jumpDown"); }

void LinkModel::Dissolve(float duration) {
  for (const Ref<LinkModelPart>& part : useableParts) part->Dissolve(duration);
}

void LinkModel::DisableShadows() {
  for (const Ref<LinkModelPart>& part : useableParts) part->DisableShadows();
}

}  // namespace eggshelf
