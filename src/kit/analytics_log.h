#pragma once

#include <cstdint>
#include <filesystem>

#include "kit/kit_provider.h"

namespace eggshelf {

/// A file of events, one JSON object a line. When it is full, its older half is dropped.
class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr uintmax_t kMaxBytes = 512 * 1024;

  /// A failure to write is a warning, given once.
  void Append(const std::filesystem::path& folder, const AnalyticsEvent& event, double time);

 private:
  bool warned_ = false;
};

}  // namespace eggshelf
