#pragma once

#include <optional>

#include "game/egg/hit_fx.h"
#include "game/tools/finger_tool.h"

namespace eggshelf {

class Animator;
class EggPart;
struct RaycastHit;

/// What the hammers share: a swing that runs from 0 (rest) to 1 (impact), and the blow itself.
class SwingTool : public FingerTool {
 public:
  /// Stands in for the tool's own node as the start of the strike ray.
  Ref<Node> overrideHammerRaycastTransform;
  Ref<Animator> hammerAnimator;  // Shows the swing by its float "hitTime".
  float animationSpeed = 5;      // Swings a second.
  float animationFreeze = 1;     // How fast the pause after a strike runs out, per second.
  bool useDifferentFriendsSearchMethod = false;
  float directionalImpulseForce = -2.25f;
  float rotationImpulseForce = -5;
  Ref<ParticleSystem> aimFx;  // Shown by activating its node.
  Ref<ParticleSystem> hitFx;
  std::vector<HitFx> hitFxes;
  bool additionSmooth = false;  // The body eases into its tilt.
  bool reverseLimitX = false;   // It starts out as if at the right edge of its box.

  /// Strikes with that type's row of `hitFxes` from now on; an error when there is none.
  void InitializeFxByType(ModelSetType modelSetType);
  void IncreaseAnimationTime();
  void DecreaseAnimationTime();

 protected:
  /// Runs the pause down and looks along the ray.
  std::optional<RaycastHit> BeginStep();
  void ShowAim(const RaycastHit& hit);
  void HideAim();
  void PlayHitFx(const RaycastHit& hit);
  void Break(EggPart& part);
  void ResetSwing() { animationTime_ = targetAnimationTime_ = 0; }
  virtual float FurthestSlide() const;

  float animationTime_ = 0;  // As last shown.
  float targetAnimationTime_ = 0;
  float currentFreezeAnimationTime_ = 0;
  bool lastRayWasOverEgg_ = false;  // A swing is under way.

 private:
  void Created() override;
  void Update() override;
  void LateUpdate() override;
  void OnTapMoveStep() override { lastRayWasOverEgg_ = true; }

  Ref<ParticleSystem> hitFxBySetType_;
};

}  // namespace eggshelf
