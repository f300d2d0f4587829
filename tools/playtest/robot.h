#pragma once

#include <functional>
#include <optional>

#include "engine/core/random_source.h"
#include "engine/scene/node.h"
#include "game/collection/model_set_type.h"

namespace eggshelf {

/// What the robot sets out to do, beyond finishing levels.
struct RobotPlan {
  uint64_t seed = 1;
  /// It takes an egg of this set whenever the heap has one.
  ModelSetType favouriteSet = ModelSetType::Unknown;
  /// It also spins the wheel and fights.
  bool extras = false;
  /// It now and then refuses an offer.
  bool isFickle = false;
};

/// What it has done.
struct RobotTally {
  int spins = 0;
  int fights = 0;
  int duplicates = 0;
};

/// A finger. It may read the scene to aim, but acts only through pointer events, and no faster
/// than a person would. Points are pixels of the screen.
class Robot {
 public:
  explicit Robot(const RobotPlan& robotPlan = {}) : plan(robotPlan), random(~robotPlan.seed) {}

  const RobotPlan plan;
  RobotTally tally;
  /// Its own, so that its whims leave the game's chances alone.
  RandomSource random;

  /// Where the world's camera shows a point.
  static Vec2 ScreenPoint(Vec3 world);
  Vec2 finger() const { return finger_; }

  Sequence Press(Vec2 point);
  /// Moves the pressed finger in a straight line.
  Sequence Slide(Vec2 to, float seconds);
  /// Lifts the finger, and takes a breath.
  Sequence Release();

  Sequence Tap(Vec2 point);
  Sequence Drag(Vec2 from, Vec2 to, float seconds);
  /// Ends early once the game has moved on to another screen or phase.
  Sequence Hold(Vec2 point, float seconds);
  /// Taps an element of the interface if a finger can reach it now; else only waits a moment.
  Sequence TapElement(Ref<Node> element);
  static bool CanTap(const Node* element);

 private:
  Vec2 finger_{0, 0};
};

}  // namespace eggshelf
