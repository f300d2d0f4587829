/*
 * Chooses one course for the swing in each physics step. A hit while held, or after a step that
 * was already over the egg, swings at what was hit; a miss lets a swing that began over the egg
 * run on; otherwise the swing winds back and the aim is hidden. `lastRayWasOverEgg_` carries this
 * from step to step.
 */
#include "game/tools/hammer.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/egg/egg_part.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

Ray Hammer::ray() const {
  const Node* from = overrideHammerRaycastTransform;
  return from ? Ray{from->position(), from->forward()} : FingerTool::ray();
}

float Hammer::FurthestSlide() const {
  constexpr float kDrawnBack = -0.25f;
  return clampZPosition ? kDrawnBack : SwingTool::FurthestSlide();
}

void Hammer::PhysicsStep() {
  const std::optional<RaycastHit> hit = BeginStep();
  if (hit && (IsHolding || lastRayWasOverEgg_)) return SwingAt(*hit);
  if (!hit && animationTime_ > 0 && lastRayWasOverEgg_) return SwingThroughAir();
  lastRayWasOverEgg_ = false;
  DecreaseAnimationTime();
  HideAim();
}

void Hammer::SwingAt(const RaycastHit& hit) {
  ShowAim(hit);
  lastRayWasOverEgg_ = true;
  if (currentFreezeAnimationTime_ == 0) IncreaseAnimationTime();
  EggPart* part = hit.node()->Get<EggPart>();
  const bool strikes = animationTime_ > animationLimit;
  // During the pause after a strike the swing need not be complete: whatever part is hit breaks at
  // once.
  if (!part || (!strikes && currentFreezeAnimationTime_ == 0)) return;

  // Set anew with each break, so dragging from part to part renews the pause.
  currentFreezeAnimationTime_ = 1;
  if (strikes) {
    VibrationInitiator::Instance().QuickVibrate();
    PlayHitFx(hit);
  }
  Break(*part);
  ResetSwing();
}

void Hammer::SwingThroughAir() {
  IncreaseAnimationTime();
  if (targetAnimationTime_ >= 1) ResetSwing();
}

}  // namespace eggshelf
