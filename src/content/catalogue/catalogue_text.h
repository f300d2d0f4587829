#pragma once

#include <string>
#include <vector>

#include "content/catalogue/set_look.h"
#include "game/collection/model_set_data.h"
#include "game/stickers/sticker_set_data.h"

namespace eggshelf {

/// What the files under assets/sets say. Each describes its own lines.
struct CatalogueText {
  struct Set {
    SetLook look;
    std::vector<int> order;  ///< Positions among its toys, from 0.
    EpicChanceData chances;
  };

  std::vector<Set> sets;
  std::vector<WallLook> walls;
  std::vector<int> unlockLevels;
  std::vector<ShelfCombination> repeats;
  int toysPerWall = 1;
  std::vector<StickerSetData> stickerPacks;

  /// Adds a file's lines. An error names the file and the line, or the set that lacks something.
  void Read(const std::string& file, const std::string& text);
};

}  // namespace eggshelf
