#pragma once

#include "engine/core/color.h"

namespace eggshelf {

/// The world's one light, its shadows and its fog: `Service<Lighting>()`.
struct Lighting {
  Vec3 towardsLight{-0.53f, 0.61f, -0.59f};
  Color lightColor{1.04f, 1.01f, 0.97f, 1.f};

  /// Steeper than the light, so that a shadow stays under the thing that casts it.
  Vec3 towardsShadowLight{-0.12f, 0.98f, -0.14f};
  /// Things farther from the camera than this cast no shadow.
  float shadowDistance = 30.f;

  /// For materials that ask for the global fog.
  Color fogColor{1.f, 0.88f, 0.82f, 1.f};
  float fogStart = 15.f;
  float fogEnd = 60.f;
};

}  // namespace eggshelf
