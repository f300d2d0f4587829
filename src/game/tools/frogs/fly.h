#pragma once

#include "engine/core/event.h"
#include "engine/core/spline.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Animator;
class ParticleSystem;
class SphereCollider;
class TrailRenderer;

/// Buzzes round a loop until it is caught. Its node stays where it is and carries a sphere
/// collider, which is kept around the body.
class Fly : public Component {
 public:
  Event<> OnKill;

  float moveSpeed = 5;  // Units a second.
  Ref<Node> body;
  Ref<Animator> animator;
  Ref<Node> pathSpot;
  Spline vertexPath;          // A loop in the space of `pathSpot`.
  float maxAngleOffset = 25;  // Degrees by which the loop may be tilted.
  Ref<ParticleSystem> poopFx;
  Ref<TrailRenderer> trail;

  Ref<Node> Body() const { return body; }
  bool IsKilled() const { return isKilled_; }

  /// A fly dies once.
  void Kill();

 private:
  void Created() override;
  void Started() override;
  void Update() override;

  Sequence DelayedPoopFx();

  Ref<SphereCollider> collider_;
  float currentDistance_ = 0;
  bool isKilled_ = false;
};

}  // namespace eggshelf
