#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class Camera;

/// On an opaque picture that covers the screen: while no group above it is faded, the cameras
/// before its canvas's own draw nothing, or only what shows through its hole.
class Curtain : public Component {
 public:
  /// The part of the viewport (0 to 1) that the picture leaves uncovered, if any.
  std::optional<Rect> hole;

 private:
  void LateUpdate() override;
  void Disabled() override { Raise(); }
  bool IsOpaque() const;
  void Raise();

  /// The cameras that it has blinded, and what each saw before.
  std::vector<std::pair<Ref<Camera>, LayerMask>> blinded_;
  /// Those that see through the hole.
  std::vector<Ref<Camera>> narrowed_;
};

}  // namespace eggshelf
