#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

namespace eggshelf {

/// The SQLite database in a data folder, which it keeps other games out of while it lives.
class PreferencesFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// Throws when another game has the folder.
  explicit PreferencesFile(const std::filesystem::path& folder);
  ~PreferencesFile();
  PreferencesFile(const PreferencesFile&) = delete;
  PreferencesFile& operator=(const PreferencesFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Everything stored. A database that cannot be read is set aside and reads as empty.
  Values Load();
  /// Whether `Load` set the database aside.
  bool WasSetAside() const { return wasSetAside_; }

  /// Stores the `changed` keys as they stand in `values`, all or none of them. Throws on failure.
  void Store(const Values& values, const std::set<std::string>& changed);

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  static Connection Connect(const std::string& name, int flags);
  Connection ConnectForWriting() const;
  Values LoadWithoutWriting() const;
  void CheckpointInBackground();
  void SetAside(const std::string& reason) const;

  std::filesystem::path path_;
  int folderLock_ = -1;
  Connection connection_;
  int logPages_ = 0;
  bool wasSetAside_ = false;
  std::future<void> checkpoint_;
};

}  // namespace eggshelf
