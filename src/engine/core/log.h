#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace eggshelf {

enum class LogLevel { Info, Warning, Error };

/// Hands a line to every sink as it is; with none, warnings and errors go to standard error. Any
/// thread.
void WriteLog(LogLevel level, std::string_view message);

/// The text with its control characters written out as `\n`, `\t`, `\r` or `\x1b`, and so with
/// any byte that is not UTF-8: on one line, and unable to steer a terminal.
std::string EscapeControls(std::string_view text);

namespace log_detail {

// Only the values put into a line may come from outside; the line's own text is the game's.
template <class T>
decltype(auto) Escaped(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return EscapeControls(value);
  } else {
    return (value);
  }
}

}  // namespace log_detail

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info,
           fmt::vformat(format, fmt::make_format_args(log_detail::Escaped(args)...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning,
           fmt::vformat(format, fmt::make_format_args(log_detail::Escaped(args)...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error,
           fmt::vformat(format, fmt::make_format_args(log_detail::Escaped(args)...)));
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
