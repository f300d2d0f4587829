#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/files.h"

namespace eggshelf {

class ByteReader;

/// What was baked from one source file: named entries, in the source's order. An entry is a `Mesh`,
/// a `Model`, a `AudioClip`, a `std::string`, or a picture, which is both `Sprite` and `Texture`.
class Bundle {
 public:
  /// Unpacks a bundle file. Raises an error if it is damaged. Given the file's path, it keeps what
  /// stays packed until it is asked for there, and reads it again then, rather than in memory.
  static Bundle Read(std::string_view bytes, const FilePath& file = {});

  /// The entry of that name and type; without a name, the first of the type. An error if none.
  template <class T>
  std::shared_ptr<const T> Get(std::string_view name = {}) const {
    return std::static_pointer_cast<const T>(Get(name, typeid(std::shared_ptr<const T>)));
  }
  /// The type is that of the pointer, so that a caller need not know the whole of `T`.
  std::shared_ptr<const void> Get(std::string_view name, std::type_index pointerType) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  struct Entry {
    std::string name;
    std::type_index pointerType;
    std::shared_ptr<const void> value;
    /// Stands in for a value that is not made until it is wanted.
    std::function<std::shared_ptr<const void>()> unpack{};
  };

  template <class T>
  void Add(const std::string& name, std::shared_ptr<const T> value) {
    entries_.push_back({name, typeid(value), std::move(value)});
  }
  void AddModel(const std::string& name, ByteReader& in, std::string_view whole,
                const FilePath& file);

  std::vector<Entry> entries_;
  std::vector<std::string> names_;
};

}  // namespace eggshelf
