#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace eggshelf::UltimateQKToon {

/// Bends the whole lit world; assets/shaders/frame.glsl says how the three vectors do it.
class QKToonCurvedControl : public Component {
 public:
  Vec3 Blend = kZero;
  Vec3 Bias = kZero;
  Vec3 Offset = kZero;

  /// Hands all three to the shaders; call it after authoring them.
  void OnValidate() const;
  /// Hands over the bend and the bias, and leaves the offset as it was.
  void UpdateNow() const;
};

}  // namespace eggshelf::UltimateQKToon
