// Authoring outlines: the radii, boxes and rays behind a component's settings. Only the gallery
// shows them.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace eggshelf {

class Node;

/// Draws wire shapes, given in the world's space, over everything else.
class Guides {
 public:
  static constexpr Color kRed = Rgb(0xF01830);
  static constexpr Color kGreen = Rgb(0x10B840);
  static constexpr Color kBlue = Rgb(0x1860F0);
  static constexpr Color kYellow = Rgb(0xFFD000);

  /// The lines become children of `holder`.
  Guides(Node* holder, float lineWidth) : holder_(holder), lineWidth_(lineWidth) {}

  void Line(std::vector<Vec3> points, Color color);
  void Sphere(Vec3 center, float radius, Color color);
  void Box(const Bounds& box, Color color, const Mat4& placement = Mat4(1));

 private:
  Node* holder_ = nullptr;
  float lineWidth_ = 0;
};

/// For a component that has something to outline.
class HasGuides {
 public:
  virtual void DrawGuides(Guides& guides) const = 0;

 protected:
  ~HasGuides() = default;
};

}  // namespace eggshelf
