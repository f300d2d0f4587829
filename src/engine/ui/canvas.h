#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Camera;
class Graphic;

/// The root of a tree of rectangles, which it draws in sibling order: later ones in front.
///
/// A screen canvas fills the view of a camera of its own, with one unit of its space to a pixel.
/// That camera is orthographic and sees `Layer::UI`: a 3D thing on that layer, between it and the
/// canvas, covers every element but those under a `Foreground`. A world canvas stands in the scene
/// like any other object and takes no touches.
class Canvas : public Component {
 public:
  /// The size of a screen canvas's pixel in the world.
  static constexpr float kUnitsPerPixel = 0.1f;
  static constexpr float kPlaneDistance = 100;

  /// One thing to draw, with what the nodes above it do to it.
  struct Item {
    const Graphic* graphic = nullptr;
    float alpha = 1;
    /// In the canvas's space.
    std::optional<Rect> mask;
    bool isForeground = false;
    Mat4 toCanvas{1};
  };

  /// Two new children: a camera, and a canvas of 1080 x 1920 before it. The game's interface has
  /// order 0; a canvas of a higher order lies over it and takes touches first.
  static Canvas* AddToScreen(Node* parent, int sortingOrder = 0);
  /// A new child that is a world canvas, readable from -z. Its size is in the parent's units.
  static Canvas* AddToWorld(Node* parent, std::string name, Vec2 size);

  /// Empty for a world canvas.
  Ref<Camera> worldCamera;
  float planeDistance = kPlaneDistance;
  int sortingOrder = 0;
  /// While false, no element takes a new touch.
  bool takesTouches = true;

  Vec2 WorldToScreen(Vec3 world) const;
  Ray ScreenRay(Vec2 screenPoint) const;
  /// The point of the canvas that is seen at this pixel.
  Vec3 ScreenToWorld(Vec2 screenPoint) const;

  /// The frontmost element that takes touches at this pixel, or null.
  Node* HitAt(Vec2 screenPoint) const;
  /// What can be seen, back to front.
  std::vector<Item> Items() const;

 private:
  void Created() override;
  const Camera& ViewingCamera() const;
};

}  // namespace eggshelf
