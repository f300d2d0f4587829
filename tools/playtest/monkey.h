#pragma once

#include "engine/core/random_source.h"
#include "engine/scene/component.h"

namespace eggshelf {

/// A second hand that taps, holds and drags anywhere, now and then, whatever the robot is doing.
class Monkey : public Component {
 public:
  RandomSource random;

 private:
  void Started() override;
  Sequence Meddling(int pointerId);
  Vec2 Anywhere();
};

}  // namespace eggshelf
