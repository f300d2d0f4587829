#pragma once

#include "game/tools/shooters/shooter.h"

namespace eggshelf {

/// Sends a bolt without turning. The shot counts when the bolt arrives.
class Staff : public Shooter {
 public:
  void Shoot(const RaycastHit& hit, Action OnKill) override {
    ShowShot();
    FireBullet(hit.point, std::move(OnKill));
  }
};

}  // namespace eggshelf
