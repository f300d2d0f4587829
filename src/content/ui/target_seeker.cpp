#include "content/ui/target_seeker.h"

#include "content/egg/breakable_egg.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/eye.h"

namespace eggshelf {
namespace {

// The screen is searched along a spiral that covers it evenly, from the middle outwards.
constexpr int kGlances = 400;
constexpr float kReach = 600;  // pixels
constexpr float kRetrySeconds = 0.3f;
constexpr float kGoldenAngle = 2.39996f;

Vec2 Glance(int number) {
  const float angle = number * kGoldenAngle;
  const float distance = kReach * std::sqrt(static_cast<float>(number) / kGlances);
  return kScreenSize / 2.f + distance * Vec2(std::cos(angle), std::sin(angle));
}

std::optional<RaycastHit> HitAt(Vec2 point) {
  return physics::Raycast(Eye::Instance().RayThrough(point), physics::kUnlimited, kEggPartMask);
}

}  // namespace

void TargetSeeker::Seek() {
  target_ = nullptr;
  soughtAt_ = Time::Now();
  RectTransform::Of(node())->SetAnchoredPosition({0, 0});
  if (!Eye::Find()) return;
  for (int number = 0; number < kGlances; ++number) {
    const std::optional<RaycastHit> hit = HitAt(Glance(number));
    if (!hit) continue;
    // The spiral meets a piece at its rim, where a finger easily misses it.
    const Vec3 middle = hit->collider->bounds().Center();
    const auto inner = HitAt(Camera::Main()->WorldToScreenPoint(Lerp(hit->point, middle, 0.5f)));
    const RaycastHit& best = inner ? *inner : *hit;
    target_ = best.collider;
    spot_ = target_->node()->InverseTransformPoint(best.point);
    return Update();
  }
}

void TargetSeeker::Update() {
  if (!target_) {
    // Targets may still be on their way in.
    if (Time::Now() >= soughtAt_ + kRetrySeconds) Seek();
    return;
  }
  if (!target_->IsActiveAndEnabled()) return Seek();
  // A trigger is the reach around a small target, and moves with it.
  const Vec3 spot =
      target_->isTrigger ? target_->bounds().Center() : target_->node()->TransformPoint(spot_);
  const Vec2 point = Camera::Main()->WorldToScreenPoint(spot);
  RectTransform::Of(node())->SetAnchoredPosition(point - kScreenSize / 2.f);
}

}  // namespace eggshelf
