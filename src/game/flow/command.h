#pragma once

namespace eggshelf {

/// One stretch of the game's flow: a component on a node of its own under the `CommandInvoker`.
/// It activates that node in `Execute` and deactivates it in `Stop`.
class ICommand {
 public:
  virtual ~ICommand() = default;

  /// Once, when the invoker is set up.
  virtual void Register() {}
  virtual void Execute() = 0;
  /// Each frame while it is active.
  virtual void UpdateState() {}
  virtual void Stop() = 0;
};

/// The command that follows a level's last phase, and ends in `Runtime::StartGame`.
class IFinishGameCommand : public ICommand {};

}  // namespace eggshelf
