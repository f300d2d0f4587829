/*
 * Turns the strike ray into a swing. While held over an egg part the swing runs forward, breaks
 * the part once and starts again from 0; in the cases that neither hold nor continue it, it runs
 * back and the aim is hidden.
 */
#include "game/tools/voxel_hammer.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/egg/egg_part.h"

namespace eggshelf {

Ray VoxelHammer::ray() const {
  const Node* from = overrideHammerRaycastTransform;
  return {(from ? from : node())->position(), node()->forward()};
}

void VoxelHammer::PhysicsStep() {
  const std::optional<RaycastHit> hit = BeginStep();
  if (hit && IsHolding) {
    ShowAim(*hit);
    lastRayWasOverEgg_ = true;
    if (EggPart* part = hit->node()->Get<EggPart>()) SwingAt(*hit, *part);
  } else if (!hit && animationTime_ > 0 && lastRayWasOverEgg_) {
    // The ray has left during a swing, so the swing runs on instead of falling back.
    IncreaseAnimationTime();
  } else {
    lastRayWasOverEgg_ = animationStarted_ = false;
    DecreaseAnimationTime();
    HideAim();
  }
}

void VoxelHammer::SwingAt(const RaycastHit& hit, EggPart& part) {
  constexpr float kEndOfSwing = 0.99f;
  IncreaseAnimationTime();
  // This tests the time as last shown, not the one just raised, so the blow waits until the
  // animator has been given a time beyond the limit.
  if (!animationStarted_ && animationTime_ > animationTimeLimit) {
    animationStarted_ = true;
    PlayHitFx(hit);
    Break(part);
  }
  // With a limit of 0.5 the part breaks midway, and the swing still runs on past 0.99 before it
  // resets.
  const bool isOver =
      targetAnimationTime_ > kEndOfSwing || targetAnimationTime_ < animationTimeLimit / 2;
  if (!animationStarted_ || !isOver) return;
  currentFreezeAnimationTime_ = 1;
  lastRayWasOverEgg_ = animationStarted_ = false;
  ResetSwing();
}

}  // namespace eggshelf
