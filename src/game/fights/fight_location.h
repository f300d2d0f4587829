#pragma once

#include "engine/scene/node.h"

namespace eggshelf {

/// On the root of an arena.
class FightLocation : public Component {
 public:
  void Show() { node()->SetActive(true); }
  void Hide() { node()->SetActive(false); }
};

}  // namespace eggshelf
