#pragma once

#include "game/egg/breakable_shell.h"

namespace eggshelf {

/// An egg of small cubes, too many to knock off one by one.
class VoxelEgg : public BreakableShell {
 public:
  int maxDestroyedParts = 100;

  /// More than `maxDestroyedParts` are killed, so the rest may go.
  bool CanDestroyOther() const;
  void DestroyAll();
};

}  // namespace eggshelf
