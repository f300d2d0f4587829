// Private to the loader: what a `LoadHandle` stands for.
#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/bundle_reader.h"
#include "engine/assets/load_handle.h"
#include "engine/core/event.h"

namespace eggshelf {

struct AssetLoad {
  explicit AssetLoad(AssetAddress wanted) : address(std::move(wanted)) {}

  AssetAddress address;
  std::vector<std::shared_ptr<BundleRead>> reads;
  bool isDone = false;
  std::shared_ptr<const void> result;
  std::string error;
  Event<LoadHandle> OnDone;
};

}  // namespace eggshelf
