#include "kit/analytics_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eggshelf {
namespace {

constexpr size_t kMaxTextBytes = 4096;  // Some texts come from a server.

std::string ToLine(const AnalyticsEvent& event, double time) {
  nlohmann::ordered_json json{{"event", event.name},
                              {"time_ms", static_cast<int64_t>(time * 1000)},
                              {"params", event.params},
                              {"extra1", event.extra1.substr(0, kMaxTextBytes)},
                              {"extra2", event.extra2.substr(0, kMaxTextBytes)},
                              {"tag", event.tag}};
  if (!event.context.empty()) json["context"] = event.context;
  // Written as ASCII: every control character, also those past ASCII, is escaped, so that a text
  // from a server keeps to its line and cannot steer a terminal, and any reader gets it back whole.
  return json.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) + '\n';
}

void DropOlderLines(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  const size_t keep = std::min<size_t>(text.size(), AnalyticsLog::kMaxBytes / 2);
  const size_t lineEnd = text.find('\n', text.size() - keep);
  WriteFile(file, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace

void AnalyticsLog::Append(const std::filesystem::path& folder, const AnalyticsEvent& event,
                          double time) try {
  const std::filesystem::path file = folder / kFileName;
  const std::string line = ToLine(event, time);
  if (exists(file) && file_size(file) + line.size() > kMaxBytes) DropOlderLines(file);
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
} catch (const std::exception& error) {
  if (!std::exchange(warned_, true)) LogWarning("Analytics are not recorded: {}", error.what());
}

}  // namespace eggshelf
