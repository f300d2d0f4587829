// Plain values to and from little-endian bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace eggshelf {

static_assert(std::endian::native == std::endian::little);

/// Vectors start at zero by a constructor, so they do not count as trivially copyable.
template <class T>
constexpr bool kIsPlainData = std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>;

class ByteWriter {
 public:
  template <class T>
  void Write(const T& value) {
    static_assert(kIsPlainData<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  /// A 32-bit count, then the elements.
  template <class List>
  void WriteList(const List& list) {
    Write(static_cast<uint32_t>(list.size()));
    for (const auto& value : list) Write(value);
  }
  void WriteText(std::string_view text) {
    Write(static_cast<uint32_t>(text.size()));
    bytes += text;
  }

  std::string bytes;
};

/// Raises an error at the end of its bytes, and before it allocates for a count that cannot be.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  size_t Remaining() const { return rest_.size(); }

  std::string_view Take(size_t count, size_t elementSize = 1) {
    if (count > rest_.size() / elementSize) throw Error("the data is cut short");
    const std::string_view taken = rest_.substr(0, count * elementSize);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  template <class T>
  T Read() {
    static_assert(kIsPlainData<T>);
    T value{};
    std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
    return value;
  }
  template <class T>
  std::vector<T> ReadArray(size_t count) {
    static_assert(kIsPlainData<T>);
    const std::string_view bytes = Take(count, sizeof(T));
    std::vector<T> values(count);
    if (count) std::memcpy(static_cast<void*>(values.data()), bytes.data(), bytes.size());
    return values;
  }
  template <class T>
  std::vector<T> ReadList() {
    return ReadArray<T>(Read<uint32_t>());
  }
  std::string ReadText() { return std::string(Take(Read<uint32_t>())); }

 private:
  std::string_view rest_;
};

}  // namespace eggshelf
