#include "game/save/game_stash.h"

#include "game/save/player_data.h"

namespace eggshelf {

GameStash& GameStash::Get() { return Service<GameStash>(); }

}  // namespace eggshelf
