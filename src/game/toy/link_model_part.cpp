/*
 * Moves a part between its spot, the hand and its ghost. `Initialize` supplies the ghost,
 * `SetupTransform` the spot, and `CheckForConnect` decides what a release leads to. A part whose
 * carrier is not yet in place waits in aim; when the carrier settles, it connects the parts
 * waiting on it, so one release can set off a chain.
 */
#include "game/toy/link_model_part.h"

#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kDropGrowDuration = 0.25f;
constexpr float kLayDuration = 1;
constexpr float kReturnDuration = 0.3f;
constexpr float kInstallDuration = 0.2f;
constexpr float kCascadeDuration = 0.075f;
constexpr float kFollowRate = 17;  // Share of the way to the finger, per second.

}  // namespace

void LinkModelPart::Initialize(const LinkModel& model) {
  const LinkPair* pair = model.GetModelPartPair(this);
  if (!pair) throw Error("{} has no ghost", Path());
  projection_ = pair->correctProjection;
  renderer_ = node()->Get<MeshRenderer>();
  meshCollider_ = node()->Get<MeshCollider>();
  // Read while the part still hangs under its original parent. `SetupTransform` moves it
  // elsewhere, and the later scales are multiplied by this value to make up for the parent it
  // left.
  parentScale_ = node()->parent()->localScale();
}

void LinkModelPart::InitializeAsSocketSystem() {
  for (const Socket& socket : sockets) {
    socket.modelPart->InitializeConnectModelPart(this, socket.socketAim);
  }
  // Only a part that no carrier has claimed falls back to its own ghost. The check makes the order
  // of the parts irrelevant: a carrier that ran earlier is respected, and one that runs later
  // overwrites this. The fallback needs `Initialize` to have set the ghost.
  if (!aimSocketTransform_) aimSocketTransform_ = projection_->node();
}

void LinkModelPart::InitializeConnectModelPart(LinkModelPart* connectedTo, Node* aimTransform) {
  connectedTo_ = connectedTo;
  aimSocketTransform_ = aimTransform;
}

void LinkModelPart::ToDropScale() { node()->SetLocalScale(dropScale); }

void LinkModelPart::ToDropScaleSmooth() {
  node()->SetLocalScale(0.f);
  tween::Scale(node(), dropScale, kDropGrowDuration);
}

void LinkModelPart::SetupTransform(Node* setupPoint, bool immediate) {
  setupPoint_ = setupPoint;
  node()->SetParent(setupPoint);
  // Kept so that `ReturnToLocalZeroPosition` can turn the part back to the same lying pose.
  layRotation_ = node()->rotation() * Euler(layAngle);
  // The immediate path leaves the scale alone; only the animated one shrinks the part to
  // `minScale`.
  if (immediate) {
    node()->SetLocalPosition(kZero);
    node()->SetRotation(layRotation_);
    UseRaycast();
    return;
  }
  tween::LocalMove(node(), kZero, kLayDuration).Ease(Ease::InSine).OnComplete(this, [this] {
    UseRaycast();
  });
  tween::Scale(node(), parentScale_ * minScale, kLayDuration).Ease(Ease::InSine);
  tween::Rotate(node(), layRotation_, kLayDuration).Ease(Ease::InSine);
}

void LinkModelPart::UpdateScale(float scalePercent) {
  // With the default limits, 0.5 gives 0.85 times the original parent's scale.
  node()->SetLocalScale(parentScale_ * Lerp(minScale, maxScale, scalePercent));
}

void LinkModelPart::UseRaycast() { node()->layer = Layer::Choose; }

void LinkModelPart::IgnoreRaycast() { node()->layer = Layer::IgnoreRaycast; }

void LinkModelPart::Grip() {
  // A quick finger can catch it on the way to its spot.
  StopMoving();
  IgnoreRaycast();
  isInGrip_ = true;
}

void LinkModelPart::UnGrip() {
  UseRaycast();
  isInGrip_ = false;
}

void LinkModelPart::UpdateGripPosition(Vec3 position) {
  // Covers a share of the remaining distance each frame: at a delta of 0.02 seconds that is 17 *
  // 0.02 = 0.34, so it moves fast when far away and settles gently.
  node()->SetPosition(Lerp(node()->position(), position, kFollowRate * Time::Delta()));
}

void LinkModelPart::UpdateRotation(Quat targetRotation) {
  tween::Rotate(node(), targetRotation, autoRotateDuration).Ease(Ease::InOutSine);
}

void LinkModelPart::ReturnToLocalZeroPosition() {
  StopMoving();
  tween::LocalMove(node(), kZero, kReturnDuration);
  tween::Rotate(node(), layRotation_, kReturnDuration);
}

void LinkModelPart::InstallToAim(float duration, Action onComplete) {
  isInAim_ = true;
  StopMoving();
  node()->SetParent(projection_->node());
  Pose aim;
  // The ghost is already the parent here, so when it is also the aim the default pose stays. Its
  // own local pose is relative to another node and would shift the part.
  if (aimSocketTransform_ != projection_->node()) {
    aim = {aimSocketTransform_->localPosition(), aimSocketTransform_->localRotation()};
  }
  tween::LocalRotate(node(), aim.rotation, duration);
  tween::LocalMove(node(), aim.position, duration).OnComplete(this, [this, onComplete] {
    if (onComplete) onComplete();
    projection_->Hide();
  });
}

void LinkModelPart::UnAim() {
  isInAim_ = false;
  StopMoving();
  node()->SetParent(setupPoint_);
}

bool LinkModelPart::CheckForConnect() {
  if (!projection_->IsPartInMagniteRange(*this)) return isConnected_;
  // Say A docks on B. If B is still loose, A waits in aim and this returns false. Once B is
  // connected or in aim, A connects at once.
  if (!connectedTo_ || connectedTo_->isConnected_ || connectedTo_->isInAim_) {
    Connect(kInstallDuration);
  } else {
    Sound::Instance().PartPlace();
    InstallToAim(kInstallDuration, [this] { ConnectWaitingChildren(); });
  }
  return isConnected_;
}

void LinkModelPart::CheckForConnectedTo() {
  // One that is still in the hand connects when it is let go.
  if (isInAim_ && !isConnected_ && !isInGrip_) Connect(kCascadeDuration);
}

void LinkModelPart::Connect(float duration) {
  isInAim_ = true;
  // Set before the move starts, so `IsConnected` is already true while the part is still
  // travelling; `OnConnected` comes only on arrival.
  isConnected_ = true;
  InstallToProjection(duration);
}

void LinkModelPart::InstallToProjection(float duration) {
  StopMoving();
  Instantiate(connectFx, Pose{node()->position()});
  node()->SetParent(projection_->node());
  tween::Scale(node(), 1.f, duration);
  tween::LocalRotate(node(), kNoRotation, duration);
  tween::LocalMove(node(), kZero, duration).OnComplete(this, [this] {
    projection_->Hide();
    // Waiting parts are marked connected before the event is raised. If A waits on B and they are
    // the last two, B's event already finds all parts connected, and A's own event finds the same
    // 0.075 seconds later.
    ConnectWaitingChildren();
    OnConnected();
  });
  VibrationInitiator::Instance().QuickVibrate();
}

void LinkModelPart::ConnectWaitingChildren() {
  for (const Socket& socket : sockets) socket.modelPart->CheckForConnectedTo();
}

void LinkModelPart::StopMoving() { tween::KillAll(node()); }

void LinkModelPart::Dissolve(float duration) {
  tween::Float(this, 0, 1, duration, [this](float level) {
    // Its own copies, as every toy shares one material.
    for (const MaterialPtr& material : renderer_->materials()) material->SetFloat("_Level", level);
  });
}

void LinkModelPart::DisableShadows() { renderer_->castShadows = false; }

}  // namespace eggshelf
