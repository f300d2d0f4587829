#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/save/saved_records.h"

/// The text of a stored value: `{"m_Version":"1.0","m_Value":...}`. Defined for the types that
/// are listed at the end of saved_json.cpp.
namespace eggshelf::saved {

template <class T>
class Encoder {
 public:
  std::string Encode(const std::string& version, const T& value);
  /// Does ahead of time whatever makes encoding a similar value quick.
  void Prepare(const T&) {}
};

/// The whole list is saved for each new sticker, and grows to thousands. So the text is kept, and
/// written anew only from the first sticker that differs.
template <>
class Encoder<std::vector<SavedSticker>> {
 public:
  std::string Encode(const std::string& version, const std::vector<SavedSticker>& stickers);
  void Prepare(const std::vector<SavedSticker>& stickers);

 private:
  std::vector<SavedSticker> known_;
  std::string elements_;
  std::vector<size_t> ends_;  // Of each known sticker in `elements_`.
};

/// Nothing when the text is not that of a T. Members missing from a record keep their defaults.
template <class T>
std::optional<T> Decode(const std::string& text);

/// The value for a line of the log; a list shows only its length.
template <class T>
std::string Describe(const T& value);

}  // namespace eggshelf::saved
