#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/frame_stats.h"

namespace eggshelf {

/// Runs and draws frames of the current world, and keeps what they cost by phase and screen.
class Recorder {
 public:
  /// Raises an error if the condition does not come true in a few minutes of game time.
  void RecordUntil(const std::function<bool()>& isOver);
  /// The same, undrawn and unrecorded.
  static void SkipUntil(const std::function<bool()>& isOver);

  nlohmann::ordered_json Report() const;

 private:
  struct Costs {
    std::string name;
    std::vector<double> logic;  // milliseconds
    std::vector<double> frames;
    FrameStats most;
  };

  void RecordFrame();

  std::vector<Costs> scenes_;
};

}  // namespace eggshelf
