/*
 * Derives an asset's name from the text of its key alone, without any table.
 */
#include "game/loading/asset_name_catalog.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eggshelf {

std::string AssetNameCatalog::GetNameFromGUID(std::string_view guid) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole key is kept. A key
  // that ends in a slash leaves the name empty.
  std::string name(guid.substr(guid.rfind('/') + 1));
  std::ranges::replace(name, '#', '_');
  if (name.empty()) LogError("[Assets] The name of \"{}\" was not found", guid);
  return name;
}

}  // namespace eggshelf
