#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class Camera;

/// On an opaque picture that covers the screen: while no group above it is faded, the cameras
/// before its canvas's own draw nothing.
class Curtain : public Component {
 private:
  void LateUpdate() override;
  void Disabled() override { Raise(); }
  bool IsOpaque() const;
  void Raise();

  /// The cameras that it has blinded, and what each saw before.
  std::vector<std::pair<Ref<Camera>, LayerMask>> blinded_;
};

}  // namespace eggshelf
