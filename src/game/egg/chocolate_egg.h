#pragma once

#include "game/egg/breakable_shell.h"

namespace eggshelf {

/// The egg that the player breaks, or a shell around it.
class ChocolateEgg : public BreakableShell {
 public:
  /// Keeps the parts at the back out of reach as the stand turns.
  bool updateColliders = true;
  /// The rest falls by itself once at most `minimumCount` parts are left.
  bool checkForMinimum = false;
  int minimumCount = 10;

 protected:
  void OnKillEggPartHandler() override;

 private:
  void Update() override;
};

}  // namespace eggshelf
