#pragma once

#include "engine/scene/world.h"

namespace eggshelf {

/// The egg choice polls the pointer, so no panel can block it: a screen that covers the eggs sets
/// this instead.
struct ItemChooserLock {
  static ItemChooserLock& Get() { return Service<ItemChooserLock>(); }

  bool IsDisabled = false;
};

}  // namespace eggshelf
