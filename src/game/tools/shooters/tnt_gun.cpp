/*
 * Drives a charge by a single tween from 0 to 1, which sets position, lift and turn together. On
 * landing the callback runs first, then the hit effect is spawned and the charge destroyed.
 */
#include "game/tools/shooters/tnt_gun.h"

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "game/geometry/nlerp.h"
#include "game/tools/shooters/shot.h"

namespace eggshelf {

void TNTGun::Shoot(Vec3 targetPoint, Vec3 normal, Action OnHit) {
  constexpr float kClearance = 0.03f;
  constexpr float kTurnPace = 1.25f;  // It has turned before it lands.
  if (animator) animator->SetTrigger("shoot");
  const Pose start = node()->pose();
  const Pose end{targetPoint + normal * kClearance, FromToRotation(node()->forward(), -normal)};
  const Ref<Node> charge = SpawnShot(node(), bulletTemplate, start.position);
  // Start, end and charge are captured by copy, because this runs long after `Shoot` has returned.
  const auto fly = [=, this](float share) {
    const float lift = yBulletCurve.Evaluate(share) * yBulletCurveStrength;
    // The turn is complete at a share of 0.8, since 0.8 * 1.25 = 1.
    charge->SetPose({Lerp(start.position, end.position, share) + kUp * lift,
                     Nlerp(start.rotation, end.rotation, share * kTurnPace)});
  };
  tween::Float(this, 0, 1, bulletMoveDuration, fly).OnComplete(this, [=, this] {
    if (OnHit) OnHit();
    SpawnShot(node(), hitFxTemplate, end.position);
    Destroy(charge);
  });
}

}  // namespace eggshelf
