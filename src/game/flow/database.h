#pragma once

#include <memory>
#include <vector>

#include "game/flow/level_phase.h"
#include "game/save/singleton.h"
#include "game/stickers/sticker_set_data.h"

namespace eggshelf {

template <class T>
struct DatabaseOf {
  std::vector<std::shared_ptr<const T>> Datas;
};

using LevelsDatabase = DatabaseOf<LevelData>;
using StickerSetDatabase = DatabaseOf<StickerSetData>;

struct DatabaseCollection {
  LevelsDatabase levelDatabase;
  StickerSetDatabase stickerSetsDatabase;
};

/// Where the game finds its authored levels and sticker packs.
class Database : public Singleton<Database> {
 public:
  DatabaseCollection databaseCollection;
};

}  // namespace eggshelf
