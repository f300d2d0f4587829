/*
 * Forwards each call to the AssetLoader service, so that callers need neither the loader nor the
 * world; AssetNames may have to wait for its bundle to load.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_loader.h"
#include "engine/scene/world.h"

namespace eggshelf {

LoadHandle LoadAsset(const AssetAddress& address) { return Service<AssetLoader>().Start(address); }

std::vector<std::string> AssetNames(std::string_view bundleKey) {
  return Service<AssetLoader>().Fetch(bundleKey).names();
}

std::vector<std::string> AssetKeysUnder(std::string_view folder) {
  return Service<AssetLoader>().KeysUnder(folder);
}

}  // namespace eggshelf
