#pragma once

#include "playtest/playbook.h"

namespace eggshelf {

/// Has the robot play by the playbook, move after move.
class Player : public Component {
 public:
  /// Joins the running game, and stays through a reload of the scene.
  static Player* Join(const RobotPlan& plan);

  Robot& robot() { return *robot_; }
  void Play();
  /// Lifts the finger at once.
  void Pause();

 private:
  Sequence Playing();

  std::optional<Robot> robot_;
  Playbook book_;
  SequenceHandle playing_;
};

}  // namespace eggshelf
