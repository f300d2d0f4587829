#pragma once

#include "engine/render/guides.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// A place on a diorama where a toy can stand. Its node's animator takes "show" and "hide".
class LocationSpot : public Component, public HasGuides {
 public:
  Ref<Node> linkPoint;  ///< Where a toy stands.
  Ref<Node> body;       ///< The marker.
  Ref<Node> aimPoint;   ///< Where a toy hovers before it is let go.
  Ref<Node> magniteCenter;
  float magniteRadius = 0.5f;

  Ref<Node> LinkPoint() const { return linkPoint; }
  Ref<Node> AimPoint() const { return aimPoint; }

  void Initialize(int spotNumber) { spotNumber_ = spotNumber; }
  int SpotNumber() const { return spotNumber_; }

  void Show();
  void Hide(bool immediate);

  void SetAsUsed() { isUsed_ = true; }
  void SetAsUnUsed() { isUsed_ = false; }
  bool IsUsed() const { return isUsed_; }
  /// Whether it is free, and takes a toy that is dragged to this point.
  bool Attracts(Vec3 point) const;

  void DrawGuides(Guides& guides) const override;

 private:
  int spotNumber_ = 0;
  bool isUsed_ = false;
  bool isHided_ = false;
};

}  // namespace eggshelf
