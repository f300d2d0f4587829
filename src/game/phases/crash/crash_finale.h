#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eggshelf {

class Node;
class ParticleSystem;

/// The moment at which the egg is gone and the capsule is seen.
struct CrashFinale {
  Ref<Node> capsule;
  Vec3 capsuleEndAngle = kZero;
  std::vector<Ref<ParticleSystem>> completeFxes;
  bool vibrates = true;
  bool playsSound = true;

  void OnCompleteFx() const;
  /// Takes the capsule off the stand, to under `variant`, and turns it to its end angle.
  void TurnCapsule(Node* variant, float seconds) const;
};

}  // namespace eggshelf
