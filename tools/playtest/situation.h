#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/screens/type_screen.h"

namespace eggshelf {

/// Where the game stands. A change from one situation to another is progress.
struct Situation {
  static Situation Now();

  /// The running phase's class, or that of its variant; empty between levels.
  std::string PhaseName() const;
  /// Such as "LinkPhase-link".
  std::string Name() const;
  bool operator==(const Situation& other) const;

  int level = 0;
  TypeScreen screen = TypeScreen::NONE;
  /// The running phase, or its variant if it has one.
  Ref<Component> phase;
  bool isVariant = false;
};

}  // namespace eggshelf
