#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace eggshelf {
namespace {

std::recursive_mutex mutex;
std::vector<const LogSink::Receiver*> receivers;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  const std::lock_guard lock(mutex);
  if (receivers.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
  for (const LogSink::Receiver* receiver : receivers) (*receiver)(level, message);
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
  const std::lock_guard lock(mutex);
  receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
  const std::lock_guard lock(mutex);
  std::erase(receivers, &receiver_);
}

}  // namespace eggshelf
