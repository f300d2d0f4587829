#pragma once

#include <string>
#include <vector>

#include "playtest/situation.h"

namespace eggshelf {

/// Follows the robot's run: counts its levels, notes what it played, and tells when it is stuck.
class Referee {
 public:
  /// Call it after every frame. Raises an error when the game has made no progress for too long.
  void Watch(const Situation& now);

  /// A level counts once the next one has begun, so its whole finish has been played.
  int levels() const { return objects_.empty() ? 0 : static_cast<int>(objects_.size()) - 1; }
  /// Class names, in the order in which they first came.
  const std::vector<std::string>& variants() const { return variants_; }
  /// The live nodes at the start of each level.
  const std::vector<size_t>& objects() const { return objects_; }

 private:
  Situation last_;
  int startedLevel_ = -1;
  double lastChange_ = 0;
  double levelStart_ = 0;
  std::vector<std::string> variants_;
  std::vector<size_t> objects_;
};

}  // namespace eggshelf
