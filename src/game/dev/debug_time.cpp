/*
 * Turns the time since construction into one log line, at the level chosen by the message type.
 */
#include "game/dev/debug_time.h"

#include <utility>

#include "engine/core/log.h"

namespace eggshelf {

void DebugTime::Dispose() {
  if (!start_) return;
  // Emptying `start_` here makes a later call, such as the destructor's, return without logging
  // again.
  const std::chrono::duration<double> elapsed = Clock::now() - *std::exchange(start_, {});
  const std::string line = fmt::format("{}: {:f} s", message_, elapsed.count());
  switch (typeMessage_) {
    case TypeMessage::Message:
      return WriteLog(LogLevel::Info, line);
    case TypeMessage::Error:
      return WriteLog(LogLevel::Error, line);
    case TypeMessage::Waring:
      return WriteLog(LogLevel::Warning, line);
  }
}

}  // namespace eggshelf
