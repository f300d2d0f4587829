/*
 * Fetches the shared stash and checks toys against the saved items; without a chosen set, nothing
 * is a duplicate.
 */
#include "game/save/game_stash.h"

#include "game/collection/model_set.h"
#include "game/save/player_data.h"

namespace eggshelf {

GameStash& GameStash::Get() { return Service<GameStash>(); }

bool GameStash::IsDuplicate(std::string_view toyName) const {
  return set && PlayerData::Instance().Owns(toyName, set->shelfId);
}

}  // namespace eggshelf
