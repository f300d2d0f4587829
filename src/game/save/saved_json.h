#pragma once

#include <optional>
#include <string>

/// The text of a stored value: `{"m_Version":"1.0","m_Value":...}`. Defined for the types that
/// are listed at the end of saved_json.cpp.
namespace eggshelf::saved {

template <class T>
std::string Encode(const std::string& version, const T& value);

/// Nothing when the text is not that of a T. Members missing from a record keep their defaults.
template <class T>
std::optional<T> Decode(const std::string& text);

/// The value for a line of the log; a list shows only its length.
template <class T>
std::string Describe(const T& value);

}  // namespace eggshelf::saved
