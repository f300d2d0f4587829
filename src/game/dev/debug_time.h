#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace eggshelf {

/// Logs how long a scope took, by the wall clock: the game's clock stands still inside a frame.
class DebugTime {
 public:
  enum class TypeMessage { Message = 0, Error = 1, Waring = 2 };

  explicit DebugTime(std::string message, TypeMessage type = TypeMessage::Message)
      : message_(std::move(message)), typeMessage_(type) {}
  ~DebugTime() { Dispose(); }

  /// Ends the measurement before the scope does.
  void Dispose();

 private:
  using Clock = std::chrono::steady_clock;

  std::string message_;
  TypeMessage typeMessage_;
  std::optional<Clock::time_point> start_ = Clock::now();
};

}  // namespace eggshelf
