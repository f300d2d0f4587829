#pragma once

#include <array>

#include "engine/core/color.h"
#include "game/props/loose_parts.h"
#include "game/props/squash.h"

namespace eggshelf {

class ParticleSystem;
class Renderer;

/// A pumpkin whose face lights up step by step, until it blows its lid and falls apart.
class HalloweenEgg : public Component {
 public:
  /// One opening of the face: the light in it, and the rim that it shines on.
  struct LightElement {
    Ref<Renderer> lightSource, lightEmission;
  };

  std::array<LightElement, 4> elements;
  Color lightSourceColor = kWhite;
  Color lightEmissionColor = kWhite;
  Ease lightChangeEasing = kDefaultEase;
  float lightOnDuration = 0.25f;
  float hideLightsDuration = 0.4f;

  int stepsCount = 3;  // Before it is ready to explode.
  float nextClickCooldown = 0.15f;
  Squash squash;

  Ref<ParticleSystem> openPoof;
  Ref<Node> head;
  float headJumpPower = 4;
  float headJumpDuration = 1.3f;
  float headJumpOffset = 3;       // How far from the world's axis it may land...
  float headFallGroundY = 4;      // ...and how far below the floor.
  float headRotationSpeed = 300;  // Degrees a second.
  LooseParts pumpkinParts;

  bool IsMaxClickReached() const { return steps_ >= stepsCount; }
  /// A `Step`, unless the last one was too short a while ago.
  bool NextStep();
  void Step();
  /// Moves the light that share of the way from where it stands.
  void ActivateLights(const LightElement& element, float percentage, float duration);
  void HideLights(const LightElement& element, float percentage, float duration);
  void HideLights();
  void AnimateJump() { squash.Play(node()); }
  void Explode();

 private:
  void PhysicsStep() override;

  void Blend(Renderer* light, Color target, float percentage, float duration);
  void ThrowHead();
  Sequence PumpkinPartsFall();

  float clickTimer_ = 0;
  int steps_ = 0;
};

}  // namespace eggshelf
