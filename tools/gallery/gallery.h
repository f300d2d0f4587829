#pragma once

#include <string>
#include <vector>

#include "engine/core/files.h"

namespace eggshelf {

/// One run of the gallery: what was asked for, and what has been drawn.
struct Gallery {
  /// Takes the name of a set's type, or of its toy file.
  bool IsAskedFor(std::string_view setName) const;

  FilePath out;
  std::string set;      // Only this set type; every set when empty.
  bool guides = false;  // The studio sees to these.

  int sets = 0;
  int toys = 0;
  int stickers = 0;
  std::vector<std::string> files;
};

}  // namespace eggshelf
