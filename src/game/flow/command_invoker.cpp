/*
 * Runs the game's flow as commands found below its node. Setup registers them all and then
 * switches their nodes off; Execute lists a command and starts it, Update drives the listed ones,
 * and the stop methods take them off the list before stopping them.
 */
#include "game/flow/command_invoker.h"

#include <algorithm>

namespace eggshelf {

void CommandInvoker::Setup() {
  const std::vector<ICommand*> commands = node()->GetAllInChildren<ICommand>(Inactive::Include);
  registeredCommands_.assign(commands.begin(), commands.end());
  for (ICommand* command : commands) command->Register();
  for (ICommand* command : commands) dynamic_cast<Component&>(*command).node()->SetActive(false);
}

void CommandInvoker::OnValidate() const {
  for (ICommand* command : node()->GetAllInChildren<ICommand>(Inactive::Include)) {
    dynamic_cast<Component&>(*command).node()->name = TypeName(typeid(*command));
  }
}

void CommandInvoker::Update() {
  // Walks a copy, since a command may start or stop others from its update and so change the list.
  for (ICommand* command : Commands(activeCommands_)) {
    if (command) command->UpdateState();
  }
}

void CommandInvoker::Execute(ICommand* command, const std::type_info& type) {
  if (!command) {
    throw Error("Coomand of type {} is not registered. Please create a new one in CommandInvoker.",
                TypeName(type));
  }
  // Listed first, so that it is stopped even if it hands over from within `Execute`.
  activeCommands_.push_back(command);
  command->Execute();
}

void CommandInvoker::Stop(ICommand* command) {
  std::erase(activeCommands_, command);
  command->Stop();
}

void CommandInvoker::StopActiveCommands(Commands exceptCommands) {
  // The list is replaced before anything is stopped, so a command started from within a Stop stays
  // listed. With two active and the second excepted, the list becomes just the second and the
  // first is stopped.
  for (ICommand* command : std::exchange(activeCommands_, exceptCommands)) {
    if (command && std::count(exceptCommands.begin(), exceptCommands.end(), command) == 0) {
      command->Stop();
    }
  }
}

void CommandInvoker::ExecuteSequension(Sequence sequence) {
  ClearSquension();
  sequence_ = StartSequence(std::move(sequence));
}

}  // namespace eggshelf
