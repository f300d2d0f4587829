#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class LinkModel;
class LocationSpot;

/// Carries a finished toy over a diorama and onto one of its spots. It sits on the toy's root,
/// beside the `LinkModel` and the sphere collider by which the toy is gripped.
class LocationModel : public Component {
 public:
  Event<LocationSpot*> OnModelInAimPlaced, OnModelAimExit;
  Event<> OnModelPlaced, OnModelReturn, OnModelGripped;

  /// Both are the toy's own unless they are set.
  Ref<LinkModel> linkModel;
  Ref<Node> scaleBody;
  Template stickerTemplate;
  /// Of the spot that it last landed on.
  int SpotNumber = 0;

  void InitializeReferences();
  /// Remembers the pose that it flies back to.
  void InitiliazeStartTransform() { start_ = node()->pose(); }
  /// Stands it on the spot at once.
  void InitializeOnSpot(LocationSpot* spot);
  /// Puts the saved stickers of a toy of its name on it, as flat pictures.
  void InitializeStickers();

  void Grip();
  void UnGrip();
  void UpdateGripPosition(Vec3 position);
  /// Hovers over the spot.
  void MagniteToAim(LocationSpot* spot);
  void UnMagnite();
  /// Lands on the spot.
  void MagniteToLink(LocationSpot* spot);
  void ReturnToStartTransform();

  void ActivateSphereCollider();
  void DeactivateSphereCollider();
  void DisableColliders();

  bool IsInGrip() const { return isInGrip_; }
  bool IsInReturn() const { return isInReturn_; }
  bool IsMagnitingToLink() const { return isMagnitingToLink_; }
  /// Standing on a spot, or landing on one.
  bool IsInLinkSpot() const { return isInLinkSpot_; }

 private:
  void Created() override;

  void LeaveSpot();
  void TurnTo(Quat rotation, float seconds);
  void Land();

  Pose start_;
  Tween returnTweener_;
  Tween magniteTweener_;
  Tween turnTweener_;
  Ref<LocationSpot> magnitedTo_;
  Ref<LocationSpot> installedTo_;
  bool isInGrip_ = false;
  bool isInReturn_ = false;
  bool isMagnitingToLink_ = false;
  bool isInLinkSpot_ = false;
};

}  // namespace eggshelf
