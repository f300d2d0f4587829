#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace eggshelf {

/// Flies the chosen egg from the pedestal to a variant's stand, and there swaps it for the
/// variant's own. The chosen egg's long axis is its z, and its first child is what is seen of it.
class EggArrival {
 public:
  Ref<Node> eggSpot;
  /// The variant's own egg: hidden until the chosen one has landed.
  std::vector<Ref<Node>> eggParts;

  // Where the chosen egg ends up, on the stand.
  float targetEggScale = 1;
  Vec3 eggPosition = kZero;
  Vec3 eggAngles{-90, 0, 0};

  float seconds = 1;
  Ease ease = Ease::OutQuad;
  /// On the way its first child spins once about this axis of its own...
  Vec3 eggLocalRotateNormal = kForward;
  /// ...or instead goes to its parent's pose in this time.
  std::optional<float> settleSeconds;

  /// Gives the flight, which is empty (`IsDone`) when no egg was chosen and nothing is to be done.
  Tween MoveStashedEgg() const;

 private:
  void TurnBody(Node* body) const;
};

}  // namespace eggshelf
