#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

/// Wobbles its node for attention for as long as that is active.
class Pulse : public Component {
 private:
  void Enabled() override;
  Sequence PulseAnimaiton();
  void Swing(float degrees);

  Tween tweener_;
  SequenceHandle wobble_;
};

}  // namespace eggshelf
