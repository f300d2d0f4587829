#include "game/phases/crash/part_hit.h"

#include "game/camera/eye.h"
#include "game/egg/egg_part.h"

namespace eggshelf {

std::optional<PartHit> PartUnder(Vec2 screenPos, LayerMask hitMask) {
  constexpr float kReach = 100;
  const auto hit = physics::Raycast(Eye::Instance().RayThrough(screenPos), kReach, hitMask);
  EggPart* part = hit ? hit->node()->Get<EggPart>() : nullptr;
  if (!part) return {};
  return PartHit{*hit, part};
}

}  // namespace eggshelf
