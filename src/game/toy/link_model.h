#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/toy/link_model_part.h"
#include "game/toy/link_model_part_projection.h"

namespace eggshelf {

class Animator;
class RigidBody;

/// A part and the ghost that it belongs on.
struct LinkPair {
  Ref<LinkModelPart> linkPart;
  Ref<LinkModelPartProjection> correctProjection;

  /// Puts the part on its ghost at once.
  void Group() const;
  void HideProjection() const;
  void DisablePartCollider() const;
};

/// A toy: loose parts, a ghost at the place of each, and the animated body that carries the ghosts.
/// While it is enabled it answers every connection of a part, and the skip button.
class LinkModel : public Component {
 public:
  /// Raised for each connection that finds every part connected.
  Event<> OnComplete;

  std::vector<LinkPair> correctPairs;
  std::vector<Ref<LinkModelPart>> useableParts;
  std::vector<Ref<LinkModelPartProjection>> useablePartProjections;
  /// Takes the triggers "shake", "complete" and "jumpDown"; its first child is the body.
  Ref<Animator> projectionAnimator;
  MaterialPtr projectionQKMaterial;
  MaterialPtr highlightProjectionQKMaterial;
  /// The node to scale; its origin is at the toy's feet.
  Ref<Node> scaleablePart;
  Ref<Node> limitPlane;  ///< Optional.
  bool inverseRotateInFightSpot = false;
  /// The parts that connected as they were let go, in that order.
  std::vector<Ref<LinkModelPart>> installedParts;

  const std::vector<LinkPair>& CorrectPairs() const { return correctPairs; }
  const std::vector<Ref<LinkModelPart>>& UseableParts() const { return useableParts; }
  Ref<Node> ScaleablePart() const { return scaleablePart; }
  /// Whether it stands the other way round on a fight spot.
  bool InverseRotateInFightSpot() const { return inverseRotateInFightSpot; }
  /// What the animator moves. Whatever is stuck on the toy goes under it.
  Node* AnimatorBody() const;
  /// Null for a part of another toy.
  const LinkPair* GetModelPartPair(const LinkModelPart* part) const;

  /// Shows the toy assembled at once. Its parts do not count as connected by this.
  void GroupAsCompleted(bool disableColliders);
  void ResetScaleableTransform();

  /// Bursts it into its parts, which shrink away. It must be enabled for them to fall.
  void Kill(float force, float radius, Vec3 centerOffset);
  bool IsKilled() const { return isKilled_; }

  void StopAnimation();
  void UnStopAnimation();
  void Shake();
  void Complete();
  void JumpDown();

  void Dissolve(float duration);
  void DisableShadows();

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void PhysicsStep() override;

  void OnPartConnected();

  bool isKilled_ = false;
  std::vector<Ref<RigidBody>> rbs_;
};

}  // namespace eggshelf
