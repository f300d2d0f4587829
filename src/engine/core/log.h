#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace eggshelf {

enum class LogLevel { Info, Warning, Error };

/// Hands a line to every sink; with none, warnings and errors go to standard error. Any thread.
void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Receives every line of the log for as long as it exists, one line at a time.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  Receiver receiver_;
};

}  // namespace eggshelf
