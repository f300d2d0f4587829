#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

class TrailRenderer;

/// A projectile that waits on its shooter, and draws its trail only in flight.
class TrailedShot : public Component {
 public:
  void ShowTrail();
  void HideTrail();

 private:
  void Created() override;

  Ref<TrailRenderer> trailRenderer_;
};

class CrossbowArrow : public TrailedShot {};

class Snowball : public TrailedShot {
 public:
  Ref<Node> body;  // The ball itself, which grows in.

  Node* Body() const { return body; }
};

}  // namespace eggshelf
