/*
 * Finds what lies under a point of the screen and marks the place where a shot lands. PartUnder
 * narrows the result of HitUnder to egg parts, and the PartHit it returns carries the point and
 * normal that Show needs later.
 */
#include "game/phases/crash/part_hit.h"

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "game/camera/eye.h"
#include "game/egg/egg_part.h"
#include "game/feedback/vibration_initiator.h"

namespace eggshelf {

void PartHit::Show(ParticleSystem& fx) const {
  fx.PlayAt(point, normal);
  VibrationInitiator::Instance().QuickVibrate();
}

void PartHit::Show(const Template& fx, Node* phase) const {
  Instantiate(fx, {point, kNoRotation}, phase);
  VibrationInitiator::Instance().QuickVibrate();
}

std::optional<RaycastHit> HitUnder(Vec2 screenPos, LayerMask hitMask) {
  // Anything more than 100 units along the ray counts as a miss.
  constexpr float kReach = 100;
  return physics::Raycast(Eye::Instance().RayThrough(screenPos), kReach, hitMask);
}

std::optional<PartHit> PartUnder(Vec2 screenPos, LayerMask hitMask) {
  const auto hit = HitUnder(screenPos, hitMask);
  // A miss and a hit on something that has no EggPart both end as an empty result, so callers need
  // only one check.
  EggPart* part = hit ? hit->node()->Get<EggPart>() : nullptr;
  if (!part) return {};
  return PartHit{*hit, part};
}

}  // namespace eggshelf
