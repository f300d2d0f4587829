/*
 * Holds the values in memory and, at the end of a frame, hands the keys that changed to a
 * `PreferencesFile`. Setters touch only `values_` and `changed_`, and `EndFrame` leads to
 * `Commit`, which stores both. A failed store leaves `changed_` as it is, so the next attempt
 * carries the old changes along with the new ones.
 */
#include "engine/storage/preferences.h"

#include <charconv>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences_file.h"

namespace eggshelf {
namespace {

constexpr int kFramesBetweenRetries = 60;

}  // namespace

Preferences::Preferences() {
  World::Current().Schedule(Stage::Commit, [this] { EndFrame(); });
}

// Passes by the retry countdown, so changes left over from a failure get one last attempt.
Preferences::~Preferences() { Commit(); }

void Preferences::Open(const std::filesystem::path& folder) {
  auto file = std::make_unique<PreferencesFile>(folder);
  // Replaces whatever was set in memory before. `file_` is assigned only once loading has worked,
  // so an error leaves the earlier state in place.
  values_ = file->Load();
  changed_.clear();
  file_ = std::move(file);
  Service<Application>().dataFolder = folder;
}

const std::filesystem::path& Preferences::Folder() const {
  return Service<Application>().dataFolder;
}

bool Preferences::WasSetAside() const { return file_ && file_->WasSetAside(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const std::string text = GetString(key);
  int value = 0;
  // The whole text must be used up: "12" gives 12, while "12px", an empty text and a number too
  // large for an int give the fallback.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  changed_.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
  // A key in `changed_` that is missing from `values_` tells `Store` to delete its row.
  if (values_.erase(key)) changed_.insert(key);
}

void Preferences::EndFrame() {
  // A failure sets the count to 60, so 59 frames pass and the 60th tries again.
  if (isFailing_ && --framesToRetry_ > 0) return;
  Commit();
}

void Preferences::Commit() {
  if (!file_) return;
  if (!changed_.empty()) {
    try {
      file_->Store(values_, changed_);
    } catch (const Error& error) {
      framesToRetry_ = kFramesBetweenRetries;
      if (!std::exchange(isFailing_, true)) {
        LogError("The game cannot be saved in {} ({}); trying again", file_->path().string(),
                 error.what());
      }
      return;
    }
    changed_.clear();
    if (std::exchange(isFailing_, false)) Log("The game is being saved again");
  }
  // Also grows in a frame with nothing to write, so whoever waits for it to grow is not held up by
  // an idle store.
  ++commits_;
}

}  // namespace eggshelf
