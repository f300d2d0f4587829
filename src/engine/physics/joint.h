#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf {

class RigidBody;

/// Pins a point of its node's body to a point of another body; both swing freely about it.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;  // The joint is idle without one.
  Vec3 anchor = kZero;           // In this node's space.
  Vec3 connectedAnchor = kZero;  // In the connected body's.

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace eggshelf
