#pragma once

#include <string>
#include <string_view>

namespace eggshelf {

/// The names by which the save knows toys, stickers and glitter maps. They follow from the keys,
/// less their folders: "stickers/beach#crab" is "beach_crab", and a template keeps its own name.
struct AssetNameCatalog {
  /// A key that names nothing logs an error and gives the empty text.
  static std::string GetNameFromGUID(std::string_view guid);
};

}  // namespace eggshelf
