#pragma once

#include "game/tools/shooters/shooter.h"

namespace eggshelf {

/// Holds one `CrossbowArrow` at a time. The shot counts when the arrow sticks in what it hit.
class Crossbow : public Shooter {
 public:
  void Shoot(const RaycastHit& hit, Action OnKill) override;
  void AddBullet();

 private:
  void Started() override { AddBullet(); }

  Sequence DelayedAddBullet();

  Ref<Node> currentBulletTransform_;  // Empty while it reloads.
};

}  // namespace eggshelf
