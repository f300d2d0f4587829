/*
 * Keeps the swing's time and moves the tool, while a derived tool decides in its physics step when
 * to swing and whom to break. The steps change `targetAnimationTime_`; `LateUpdate` copies it to
 * `animationTime_` and hands that to the animator. A step that reads `animationTime_` therefore
 * sees the swing as last shown, unless `ResetSwing` has cleared both.
 */
#include "game/tools/swing_tool.h"

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "game/egg/egg_part.h"

namespace eggshelf {
namespace {

constexpr float kSlideRate = 10;
constexpr float kTiltRate = 5;

}  // namespace

void SwingTool::Created() {
  FingerTool::Created();
  if (reverseLimitX) positionFromLimits_.x = 1;
}

void SwingTool::InitializeFxByType(ModelSetType modelSetType) {
  hitFxBySetType_ = HitFxFor(hitFxes, modelSetType);
}

void SwingTool::IncreaseAnimationTime() {
  // At the default speed of 5 a step of 0.02 seconds adds 0.1, so ten steps make a full swing. The
  // clamp holds it at 1.
  targetAnimationTime_ = Clamp01(targetAnimationTime_ + Time::Delta() * animationSpeed);
}

void SwingTool::DecreaseAnimationTime() {
  targetAnimationTime_ = Clamp01(targetAnimationTime_ - Time::Delta() * animationSpeed);
}

// In effect no limit: the `min` in `Update` matters only once a derived tool overrides this.
float SwingTool::FurthestSlide() const { return std::numeric_limits<float>::max(); }

void SwingTool::Update() {
  Vec3 slide = Lerp(moveablePart->localPosition(), SlideOffset(), Time::Delta() * kSlideRate);
  // Cutting off after the easing keeps the part within the limit in every frame, even when the
  // limit has just moved closer.
  slide.z = std::min(slide.z, FurthestSlide());
  moveablePart->SetLocalPosition(slide);
}

void SwingTool::LateUpdate() {
  body->SetLocalRotation(additionSmooth
                             ? Slerp(body->localRotation(), BodyTilt(), Time::Delta() * kTiltRate)
                             : BodyTilt());
  FaceTarget();
  animationTime_ = targetAnimationTime_;
  hammerAnimator->SetFloat("hitTime", animationTime_);
}

std::optional<RaycastHit> SwingTool::BeginStep() {
  // A pause set to 1 runs out in one second at the default rate, and then stays at 0.
  currentFreezeAnimationTime_ =
      Clamp01(currentFreezeAnimationTime_ - Time::Delta() * animationFreeze);
  return physics::Raycast(ray(), rayDistance, hitMask);
}

void SwingTool::ShowAim(const RaycastHit& hit) {
  aimFx->node()->SetActive(true);
  aimFx->node()->SetPose({hit.point, LookRotation(hit.normal)});
}

void SwingTool::HideAim() { aimFx->node()->SetActive(false); }

// The effect chosen by `InitializeFxByType` goes before the plain `hitFx`, which serves as long as
// none was chosen.
void SwingTool::PlayHitFx(const RaycastHit& hit) {
  (hitFxBySetType_ ? hitFxBySetType_ : hitFx)->PlayAt(hit.point, hit.normal);
}

void SwingTool::Break(EggPart& part) {
  const float push = directionalImpulseForce, spin = rotationImpulseForce;
  part.Kill(push, spin, true);
  if (useDifferentFriendsSearchMethod) {
    part.DestroyFreindsBetterRandom(destroyConnectedCount, push, spin, true);
  } else {
    part.DestroyFreinds(destroyConnectedCount, push, spin, true);
  }
}

}  // namespace eggshelf
