#pragma once

#include "game/tools/shooters/shooter.h"

namespace eggshelf {

/// A gun that is always ready. Its shot counts at once; the bullet is only for show.
class Blaster : public Shooter {
 public:
  void Shoot(const RaycastHit& hit, Action OnKill) override {
    SetTarget(hit.point);
    ShowShot();
    FireBullet(hit.point);
    if (OnKill) OnKill();
  }
};

}  // namespace eggshelf
