/*
 * Demangles a type's name and strips our namespace and unnamed scopes wherever they occur,
 * template arguments included.
 */
#include "engine/core/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace eggshelf {

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  // `__cxa_demangle` returns malloc'ed memory, or null on failure; `free` takes either.
  std::free(demangled);
  for (std::string_view scope : {"eggshelf::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
      name.erase(at, scope.size());
    }
  }
  return name;
}

}  // namespace eggshelf
