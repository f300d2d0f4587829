#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace eggshelf {

class PreferencesFile;

/// The service that keeps texts by key from one run to the next. All that one frame writes is
/// committed together at its end, so a kill never leaves half of a change.
class Preferences {
 public:
  Preferences();
  ~Preferences();

  /// Takes up the store of a data folder; until then everything stays in memory. Call it before
  /// anything is read. Raises an error when another game is running on that folder.
  void Open(const std::filesystem::path& folder);
  /// The application's data folder, which `Open` sets; empty while everything stays in memory.
  const std::filesystem::path& Folder() const;
  /// Whether the store that `Open` found could not be read, and was set aside for an empty one.
  bool WasSetAside() const;

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// The fallback also stands in for a text that is no whole number.
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(const std::string& key, std::string value);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  void DeleteKey(const std::string& key);

  /// How often the file has been brought up to date. All that was written before this was read is
  /// on disk once it has grown; in memory it never does.
  int Commits() const { return commits_; }

 private:
  void EndFrame();
  void Commit();

  std::unique_ptr<PreferencesFile> file_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> changed_;
  bool isFailing_ = false;
  int framesToRetry_ = 0;
  int commits_ = 0;
};

}  // namespace eggshelf
