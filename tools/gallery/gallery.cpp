#include "gallery/gallery.h"

namespace eggshelf {
namespace {

// "MonstersAsPets", "monsters_as_pets" and "toys/monsters_as_pets" all name one file.
std::string Plain(std::string_view name) {
  std::string plain;
  for (const unsigned char letter : name.substr(name.rfind('/') + 1)) {
    if (letter != '_') plain += static_cast<char>(std::tolower(letter));
  }
  return plain;
}

}  // namespace

bool Gallery::IsAskedFor(std::string_view setName) const {
  return set.empty() || Plain(set) == Plain(setName);
}

}  // namespace eggshelf
