#pragma once

#include "game/egg/egg_part.h"
#include "game/tools/nozzle_tool.h"

namespace eggshelf {

class Animator;
class ParticleSystem;

/// The vacuum: it swallows the parts in front of it.
class Hoover : public NozzleTool {
 public:
  Ref<Animator> hooverAnimator;  // Has the bool "work".
  Ref<Node> eatPoint;            // Where swallowed parts fly.
  float eatSpeed = 5;            // Per second.
  float eatScaleDuration = 0.25f;
  Ref<ParticleSystem> hooverFx;

  /// Shrinks a killed part and draws it in.
  void TakeEggPart(EggPart* eggPart);
  /// Takes those that it has not taken yet.
  void HandleFriendParts(const EggPart::Parts& friends);

 private:
  void Work() override;
  void SwitchFx(bool on) override;
  void LateUpdate() override;

  std::vector<Ref<Node>> partsToEat_;
};

}  // namespace eggshelf
