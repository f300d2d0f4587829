#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

class Text;

/// Writes the player's level into a label each time that it is enabled.
class LevelCounterDisplay : public Component {
 public:
  /// The first label at or below the node, unless set.
  Ref<Text> _levelNumberDisplay;
  int addValueToLevel = 0;
  bool usePrefix = true;

 private:
  void Enabled() override;
};

}  // namespace eggshelf
