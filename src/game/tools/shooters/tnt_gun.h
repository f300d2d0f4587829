#pragma once

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace eggshelf {

class Animator;

/// Lobs a charge from its own place, which lands flat on the surface and goes off.
class TNTGun : public Component {
 public:
  Template hitFxTemplate;
  Template bulletTemplate;
  float bulletMoveDuration = 0.3f;
  Curve yBulletCurve;  // The lift over the flight.
  float yBulletCurveStrength = 0.3f;
  Ref<Animator> animator;  // Optional; gets the trigger "shoot".

  void Shoot(Vec3 targetPoint, Vec3 normal, Action OnHit);
};

}  // namespace eggshelf
