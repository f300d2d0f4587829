#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace eggshelf {

/// Named values kept in an XML file. Apart from the game's progress, which is in the preferences.
class SaveData {
 public:
  /// The only types that a file may name. Components and empty values cannot be stored at all.
  using Value =
      std::variant<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat>;

  static constexpr const char* extension = ".uml";

  explicit SaveData(std::string name = "SavedData") : fileName(std::move(name)) {}

  std::string fileName;

  void Set(const std::string& key, Value value);
  /// Throws std::out_of_range for a missing key.
  const Value& operator[](const std::string& key) const;
  bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
  bool TryGetValue(const std::string& key, Value& value) const;

  /// Throws for a missing key or another type.
  template <typename T>
  T GetValue(const std::string& key) const {
    if (const T* value = std::get_if<T>(&(*this)[key])) return *value;
    throw std::invalid_argument("The value of '" + key + "' has another type");
  }

  /// True only when the stored value's type is exactly T.
  template <typename T>
  bool TryGetValue(const std::string& key, T& value) const {
    const T* stored = std::get_if<T>(Find(key));
    value = stored ? *stored : T{};
    return stored != nullptr;
  }

  /// Saves into the streaming-assets folder.
  void Save() const;
  /// Throws on failure, leaving an earlier file whole.
  void Save(const std::filesystem::path& path) const;
  /// Throws for a missing, malformed or foreign file.
  static SaveData Load(const std::filesystem::path& path);
  static SaveData LoadFromStreamingAssets(const std::string& fileName);

 private:
  struct DataContainer {
    std::string key;
    Value value;
  };

  const Value* Find(const std::string& key) const;

  std::vector<DataContainer> data_;  // In the order of first storing.
};

}  // namespace eggshelf
