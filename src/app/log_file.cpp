/*
 * Holds log lines in memory until a folder is known, then writes them to a file that is moved
 * aside once it grows too large. Open and Write take the same mutex, and Begin relies on its
 * caller holding it.
 */
#include "app/log_file.h"

#include <cstdio>
#include <utility>

namespace eggshelf {
namespace {

constexpr const char* kFileName = "eggshelf.log";
constexpr const char* kPreviousFileName = "eggshelf.previous.log";
constexpr std::streamoff kMaxBytes = 4 << 20;

}  // namespace

// The sink is declared last, so it is made after the members that Write uses and destroyed before
// them.
LogFile::LogFile() : sink_([this](LogLevel level, std::string_view line) { Write(level, line); }) {}

void LogFile::Open(const FilePath& folder) {
  const std::lock_guard lock(mutex_);
  folder_ = folder;
  Begin();
}

void LogFile::Begin() {
  file_.close();
  std::error_code noEarlierLog;
  // The error code keeps a missing earlier log from throwing.
  std::filesystem::rename(folder_ / kFileName, folder_ / kPreviousFileName, noEarlierLog);
  file_.open(folder_ / kFileName);
  file_ << std::exchange(unwritten_, {}) << std::flush;
}

void LogFile::Write(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
  const std::string line = fmt::format("{}{}\n", prefix, message);
  if (level != LogLevel::Info) std::fputs(line.c_str(), stderr);

  const std::lock_guard lock(mutex_);
  if (folder_.empty()) {
    unwritten_ += line;
    return;
  }
  if (file_.tellp() > kMaxBytes) Begin();
  file_ << line << std::flush;
}

}  // namespace eggshelf
