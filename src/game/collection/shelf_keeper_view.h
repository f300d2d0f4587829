#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_ref.h"
#include "engine/core/log.h"

namespace eggshelf {

class Material;
struct Sprite;

/// The look of one wall of shelves.
struct ShelfKeeperView {
  std::string keeperName;
  AssetRef<Sprite> unlockSprite;
  AssetRef<Template> setRoomTemplate;
  AssetRef<Template> shelfObjectTemplate;        ///< The board that toys stand on.
  std::shared_ptr<Material> projectionMaterial;  ///< For the silhouettes of missing toys.

  std::string LocalozationKeyKeeper() const { return "keeper_" + keeperName; }
  std::string LocalozationKeyUI() const { return "keeper_ui_" + keeperName; }
  void GetKeys() const {
    Log("keeper: {}", LocalozationKeyKeeper());
    Log("ui: {}", LocalozationKeyUI());
  }
};

}  // namespace eggshelf
