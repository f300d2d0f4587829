#pragma once

#include "engine/scene/component.h"
#include "game/flow/command.h"

namespace eggshelf {

/// Launches the level a frame later, once what the last one left behind is gone.
class StartGameCommand : public Component, public ICommand {
 public:
  void Execute() override;
  void Stop() override;

  void TrackEventLevelStart() const;
  /// The level launches by itself, so a play button has nothing to add.
  void OnPlayButtonClickedHandler() const {}

 private:
  Sequence Launching();
};

}  // namespace eggshelf
