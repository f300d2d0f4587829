#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class LinkModel;
class LinkModelPart;
class LinkModelPartProjection;
class MeshCollider;
class MeshRenderer;

/// Where a part docks on another.
struct Socket {
  Ref<LinkModelPart> modelPart;
  /// Its local pose is where that part waits, relative to its own ghost.
  Ref<Node> socketAim;
};

/// A loose part of a toy. It rests on a spot, follows the finger, is *in aim* when it hovers at its
/// ghost, and is *connected* for good once it is let go there and the part that carries it is in
/// place.
class LinkModelPart : public Component {
 public:
  /// Some part, of any toy, has settled on its ghost.
  static inline Event<> OnConnected;

  std::vector<Socket> sockets;
  Template connectFx;
  float minScale = 0.6f;     ///< On its spot.
  float dropScale = 0.3f;    ///< In the capsule.
  Vec3 layAngle{-90, 0, 0};  ///< Degrees that it turns to lie on its spot.
  float maxScale = 1.1f;     ///< Far from its spot.
  float autoRotateDuration = 0.5f;

  void Initialize(const LinkModel& model);
  void InitializeAsSocketSystem();
  void InitializeConnectModelPart(LinkModelPart* connectedTo, Node* aimTransform);

  MeshRenderer* renderer() const { return renderer_; }
  MeshCollider* meshCollider() const { return meshCollider_; }
  bool IsInAim() const { return isInAim_; }
  bool IsConnected() const { return isConnected_; }
  bool IsInGrip() const { return isInGrip_; }
  /// The part that it docks on, or null.
  LinkModelPart* ConnectedTo() const { return connectedTo_; }

  // Lying loose.
  void ToDropScale();
  void ToDropScaleSmooth();
  /// Rests it on a spot, where it can be gripped.
  void SetupTransform(Node* setupPoint, bool immediate);
  /// From `minScale` at 0 to `maxScale` at 1.
  void UpdateScale(float scalePercent);
  void UseRaycast();
  void IgnoreRaycast();

  // In the hand.
  void Grip();
  void UnGrip();
  void UpdateGripPosition(Vec3 position);
  void UpdateRotation(Quat targetRotation);
  void ReturnToLocalZeroPosition();

  // At its ghost.
  void InstallToAim(float duration, Action onComplete = {});
  void UnAim();
  /// What letting go of it here comes to; true when it is connected.
  bool CheckForConnect();
  /// Connects it if it is waiting in aim.
  void CheckForConnectedTo();
  void InstallToProjection(float duration);

  void Dissolve(float duration);
  void DisableShadows();

 private:
  void Created() override { InitializeAsSocketSystem(); }

  void Connect(float duration);
  void ConnectWaitingChildren();
  void StopMoving();

  Ref<MeshRenderer> renderer_;
  Ref<MeshCollider> meshCollider_;
  Ref<LinkModelPartProjection> projection_;
  Ref<LinkModelPart> connectedTo_;
  Ref<Node> aimSocketTransform_;
  Ref<Node> setupPoint_;
  Quat layRotation_ = kNoRotation;
  Vec3 parentScale_ = kOne;
  bool isInAim_ = false;
  bool isConnected_ = false;
  bool isInGrip_ = false;
};

}  // namespace eggshelf
