#pragma once

#include "game/egg/chocolate_egg.h"

namespace eggshelf {

class Hoover;

/// An egg whose loose parts are swallowed by the vacuum instead of falling.
class ChocolateEggHoover : public ChocolateEgg {
 public:
  /// Raised in place of the base's event of this name.
  Event<> OnAllPartKilled;

  Ref<Hoover> hoover;

 private:
  void OnKillEggPartHandler() override;
};

}  // namespace eggshelf
