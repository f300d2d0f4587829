// The layout of the location phase, which the dioramas' magnets must agree with.
#pragma once

#include "content/stage/stage.h"
#include "engine/core/geometry.h"

namespace eggshelf::location_stage {

/// Dioramas are modelled at the toys' size. The toy shrinks a little less, to stand out.
inline constexpr float kScale = 0.5f;
inline constexpr float kToyScale = 0.56f;
/// The middle of the diorama's ground, whose base rests on the floor.
inline constexpr Vec3 kGround{0, 0.5f * kScale, 3.2f};
/// The toy's feet, on the podium that has shrunk with it. To one side, so as to hide no spot.
inline constexpr Vec3 kStand{-0.36f, 0.09f, 0.76f};
inline constexpr View kView{{0, 4.1f, -5.3f}, kGround + Vec3(0, 0.4f, 0), 28};

/// A held toy moves in this plane, across the view and in front of everything.
inline Plane DragPlane() {
  return {Normalized(kView.position - kView.target), kStand + kUp * 0.4f};
}
/// From the finger to the feet of the toy that it holds.
inline constexpr Vec3 kGripOffset{0, -0.3f, 0};

}  // namespace eggshelf::location_stage
