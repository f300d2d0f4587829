#pragma once

#include <vector>

#include "game/flow/command.h"
#include "game/save/singleton.h"

namespace eggshelf {

/// Runs the commands on the nodes under it.
class CommandInvoker : public Singleton<CommandInvoker> {
 public:
  using Commands = std::vector<Ref<ICommand>>;

  /// Awaited in a sequence, it lasts until `NextSquension`.
  struct WaitSquension {
    WaitSquension() { Instance().waitingSquension_ = true; }
    bool IsDone() const { return !Instance().waitingSquension_; }
  };

  /// Raises an error when no registered command is a `T`.
  template <class T>
  void ExecuteCommand(bool stopActiveCommands) {
    if (stopActiveCommands) StopActiveCommands();
    Execute(GetCommand<T>(), typeid(T));
  }
  /// The first registered `T`, or null.
  template <class T>
  T* GetCommand() const {
    return First<T>(registeredCommands_);
  }
  template <class T>
  void StopExecuteCommand() {
    if (T* command = First<T>(activeCommands_)) Stop(command);
  }
  /// Afterwards the exceptions, and only they, count as active.
  void StopActiveCommands(Commands exceptCommands = {});

  /// Runs a sequence on the invoker, in place of the one before.
  void ExecuteSequension(Sequence sequence);
  void ClearSquension() { sequence_.Stop(); }
  void NextSquension() { waitingSquension_ = false; }

  /// Names each command's node after the command; call it after authoring them.
  void OnValidate() const;

 private:
  template <class T>
  static T* First(const Commands& commands) {
    for (ICommand* command : commands) {
      if (T* match = dynamic_cast<T*>(command)) return match;
    }
    return nullptr;
  }

  void Setup() override;
  void Update() override;
  void Execute(ICommand* command, const std::type_info& type);
  void Stop(ICommand* command);

  Commands registeredCommands_;
  Commands activeCommands_;
  SequenceHandle sequence_;
  bool waitingSquension_ = false;
};

}  // namespace eggshelf
