// Baked assets by key, for code that needs them now. What was not loaded ahead is loaded on the
// spot; what is missing or damaged raises an error that names it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/load_handle.h"

namespace eggshelf {

/// Starts loading in the background.
LoadHandle LoadAsset(const AssetAddress& address);

/// `Asset<Model>("props/hammer")`, `Asset<Sprite>("art/icons#play")`; also `Texture`, `Mesh`,
/// `AudioClip` and, for a text, `std::string`. Everyone gets the same object.
template <class T>
std::shared_ptr<const T> Asset(const AssetRef<T>& reference) {
  return AssetHandle<T>(LoadAsset(reference)).Result();
}

/// The names of a bundle's entries, in the order of its source.
std::vector<std::string> AssetNames(std::string_view bundleKey);
/// The keys of the bundles in and below a folder of assets/, sorted.
std::vector<std::string> AssetKeysUnder(std::string_view folder);

}  // namespace eggshelf
