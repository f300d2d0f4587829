#pragma once

#include "engine/render/guides.h"
#include "engine/scene/node.h"

namespace eggshelf {

class Egg;

/// Keeps the loose eggs among its node's children on the table, however hard they are thrown, and
/// has those that miss the nest hop back into it. Colliders could not: a held egg is put anywhere,
/// and a punched one has none. Lengths are in its node's space, whose origin is the nest's middle.
class EggFence : public Component, public HasGuides {
 public:
  /// An egg's middle bounces off the sides and the top of this.
  Bounds table = Bounds::Around(kZero, Vec3(10));
  float nestRadius = 3;
  /// Towards the nest, from here outward; it keeps a tall heap from spilling.
  float pullRadius = 2.5f;
  float pull = 10;
  /// Outside the nest and lower than this, an egg hops.
  float hopHeight = 1.2f;
  float hopSpeed = 7;

  void DrawGuides(Guides& guides) const override;

 private:
  void PhysicsStep() override;

  void Herd(const Egg& egg) const;
};

}  // namespace eggshelf
