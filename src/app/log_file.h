#pragma once

#include <fstream>
#include <mutex>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eggshelf {

/// Writes the log of this run to a file, and its warnings and errors to standard error too.
class LogFile {
 public:
  LogFile();

  /// Begins the file with what was logged so far. The file before it is kept as the previous one.
  void Open(const FilePath& folder);

 private:
  void Write(LogLevel level, std::string_view message);
  void Begin();

  std::mutex mutex_;
  FilePath folder_;
  std::ofstream file_;
  std::string unwritten_;
  LogSink sink_;
};

}  // namespace eggshelf
