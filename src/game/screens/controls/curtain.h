#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class Camera;

/// On an opaque picture that covers the screen: while no group above it is faded, the world behind
/// it is not drawn.
class Curtain : public Component {
 private:
  void LateUpdate() override;
  void Disabled() override { Raise(); }
  bool IsOpaque() const;
  void Raise();

  /// The camera that it has blinded, and what that saw before.
  Ref<Camera> camera_;
  LayerMask cullingMask_ = 0;
};

}  // namespace eggshelf
