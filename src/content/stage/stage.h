// Where things stand. The game is one continuous world on a floor at y = 0, and the camera flies
// from place to place. What one phase hands to the next stands at a point named here.
#pragma once

#include "engine/core/math.h"

namespace eggshelf {

class Camera;
class Node;

/// A camera's place, and the point in the middle of its picture.
struct View {
  Vec3 position = kZero;
  Vec3 target = kForward;
  float fieldOfView = 40;  // degrees
};

/// A reference camera for `Eye::DoCamera`, as a new child; the view is in the parent's space.
Camera* AddView(Node* parent, const View& view);

namespace stage {

/// The middle of the heap of eggs: behind the egg's view and below it, so that the chosen egg flies
/// up over the basket and stays in the picture all the way.
inline constexpr Vec3 kChoiceOrigin{0, -9, -14};
/// The floor in front of the middle of the wall of shelves.
inline constexpr Vec3 kRoomOrigin{34, 0, 14};
/// The middle of the fights' arena, which the camera cuts to.
inline constexpr Vec3 kArenaOrigin{120, 0, 0};

/// The middle of the upright egg in the foil and crash phases, and of the capsule after them.
inline constexpr Vec3 kEggCenter{0, 1.5f, 0};
/// An egg fills nearly two thirds of its width.
inline constexpr View kEggView{{0, 2.9f, -6.4f}, kEggCenter};

/// Where the toy's feet are in the link and sticker phases; it faces -z.
inline constexpr Vec3 kToySpot{0, 0.25f, 1.5f};

}  // namespace stage

/// The camera rig, the backdrop in the colours of the set being played, and the floor's shadows.
void BuildStage(Node* root);

}  // namespace eggshelf
