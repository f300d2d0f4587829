#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// A shell with scales on both sides: the first side is its -x. A scale lifts about the shell's y.
class Fish : public Component {
 public:
  /// The edges of what is scraped.
  Ref<Node> topPoint, botPoint, leftPoint, rightPoint;
  /// Each child is a scale with a mesh renderer.
  Ref<Node> firstSideScalesParent, secondSideScalesParent;

  Vec3 TopPosition() const { return topPoint->position(); }
  Vec3 BotPosition() const { return botPoint->position(); }
  Vec3 LeftPosition() const { return leftPoint->position(); }
  Vec3 RightPosition() const { return rightPoint->position(); }
  Ref<Node> FirstSideScalesParent() const { return firstSideScalesParent; }
  Ref<Node> SecondSideScalesParent() const { return secondSideScalesParent; }

  /// For its template: moves every mesh below it to the side on which it lies.
  void FindSides();
};

}  // namespace eggshelf
