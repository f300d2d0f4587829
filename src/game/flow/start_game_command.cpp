/*
 * Switches its node on and hands over to the level's launch one frame later.
 */
#include "game/flow/start_game_command.h"

#include "engine/core/log.h"
#include "game/flow/runtime.h"
#include "game/save/player_data.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void StartGameCommand::Execute() {
  node()->SetActive(true);
  StartSequence(Launching());
}

void StartGameCommand::Stop() { node()->SetActive(false); }

void StartGameCommand::TrackEventLevelStart() const {
  const int level = PlayerData::Instance().level;
  Log("level_started {}", level);
  QuorKit::trackLevelStarted(level);
}

Sequence StartGameCommand::Launching() {
  // Lets Execute return first, as LaunchLevel has the invoker stop the active commands.
  co_await NextFrame();
  Runtime::LaunchLevel();
}

}  // namespace eggshelf
