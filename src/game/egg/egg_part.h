#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace eggshelf {

class Collider;
class RigidBody;

/// One piece of a breakable shell, held in place until it is killed. Its node carries a collider
/// and a kinematic body. A part dies once; further kills do nothing.
class EggPart : public Component {
 public:
  using Parts = std::vector<Ref<EggPart>>;

  static constexpr float kDirectionalForce = -2.25f;  // Below 0 is away from the egg.
  static constexpr float kRotationForce = -5;

  /// Raised for every part that is killed, of whichever egg.
  static inline Event<> OnKillPart;

  /// The parts that hold this one up.
  Parts connectedEggs;
  /// Parts that fly off together with this one.
  Parts autoKillParts;

  bool IsKilled() const { return isKilled_; }
  int LiveNeighbourCount() const;

  /// Without force it stays where it is, out of every tool's reach.
  void Kill(bool doForce) { Kill(kDirectionalForce, kRotationForce, doForce); }
  void Kill(float directionalForce, float rotationForce, bool doForce);
  /// Fades it away on the spot, by its material's "_Level".
  void DissolveKill();

  /// Kills `destroyFriends` picks among that many first neighbours; picks may repeat. Gives those
  /// picked, whether or not they were still alive.
  Parts DestroyFreinds(int destroyFriends, bool withImpulse);
  Parts DestroyFreinds(int destroyFriends, float directionalForce, float rotationForce,
                       bool withImpulse);
  /// Kills each of that many first neighbours, in random order.
  Parts DestroyFreindsBetterRandom(int destroyFriends, bool withImpulse);
  Parts DestroyFreindsBetterRandom(int destroyFriends, float directionalForce, float rotationForce,
                                   bool withImpulse);

  void ScaleDown(float duration, Ease ease);
  /// Lets tools reach a live part only while it is on the camera's side of `parent`.
  void CallculateMeshCollider(const Node* parent);
  /// For a shell that was not cut by the bake: over the next frames, lists the parts it touches.
  void FindConnectedParts(bool clear);

 private:
  void Created() override;

  void BreakOff();
  void LeaveEgg();
  int FriendCount(int wanted) const;
  Sequence Searching();
  void OnTouched(Collider* other);

  Ref<RigidBody> rigidbody_;
  Ref<Collider> meshCollider_;
  Ref<Node> phase_;
  bool isKilled_ = false;
  bool inProcessOfFind_ = false;
};

}  // namespace eggshelf
