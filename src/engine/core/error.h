#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

namespace eggshelf {

/// The one exception of the game: `throw Error("no toy named {}", name)`.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// A type's name as the source spells it, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace eggshelf
