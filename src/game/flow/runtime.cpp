/*
 * Starts each stage of the loop by having the invoker stop the active commands and run the stage's
 * own. The flag for the first launch is kept in a service, apart from the scene.
 */
#include "game/flow/runtime.h"

#include "engine/platform/application.h"
#include "engine/render/shader_properties.h"
#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "game/flow/start_game_command.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

constexpr int kTargetFrameRate = 60;

// Outlives a reload of the scene.
struct Launches {
  bool isFirst = true;
};

}  // namespace

void Runtime::Setup() {
  Service<Application>().targetFrameRate = kTargetFrameRate;
  Service<ShaderGlobals>().SetFloat("_UseGreen", GameStash::Get().useGreen ? 1 : 0);
  // A reload destroys the screen that held the lock without hiding it.
  ItemChooserLock::Get().IsDisabled = false;
}

void Runtime::StartGame() { CommandInvoker::Instance().ExecuteCommand<StartGameCommand>(true); }

void Runtime::LaunchLevel() {
  CommandInvoker::Instance().ExecuteCommand<LaunchLevelCommand>(true);
  // Cleared only after the command has executed, because LaunchLevelCommand reads the flag twice
  // while it starts the first phase.
  Service<Launches>().isFirst = false;
}

// Asked for by its interface, so this code does not depend on the concrete finish command.
void Runtime::FinishGame() { CommandInvoker::Instance().ExecuteCommand<IFinishGameCommand>(true); }

bool Runtime::isFirstLaunch() { return Service<Launches>().isFirst; }

}  // namespace eggshelf
