#pragma once

#include "game/tools/shooters/shooter.h"

namespace eggshelf {

class Snowball;

/// A mitten that throws one `Snowball` at a time. The shot counts when that lands.
class Varejka : public Shooter {
 public:
  float shootDelay = 0.1f;  // From the throw until the ball leaves the hand.

  void Shoot(const RaycastHit& hit, Action OnKill) override;
  void AddBullet(bool immediate);

 private:
  void Started() override { AddBullet(true); }

  void Land(Snowball& snowball, const Action& OnKill);

  Ref<Snowball> currentSnowball_;  // Empty from the throw on, so no ball is thrown twice.
};

}  // namespace eggshelf
