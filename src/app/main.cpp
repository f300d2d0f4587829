/*
 * Runs the game from arguments to exit status. Bad arguments or a request for help end the program
 * before the log or the world exists; after that, a standard exception thrown by Play is logged
 * and becomes a failure status. Play sets up the services in a fixed order and then stays in the
 * window's loop.
 */
#include <random>

#include "app/command_line.h"
#include "app/log_file.h"
#include "content/game_scene.h"
#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/application.h"
#include "engine/platform/heap.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

void Play(const CommandLine& options, LogFile& log) {
  // As the first local it is destroyed last, after the window.
  World world(std::random_device{}());
  Application& application = Service<Application>();
  application.isDevelopmentRun = options.dev;
  // Before the log file: a second game on the same folder must not touch the first one's.
  Service<Preferences>().Open(options.dataFolder.empty() ? DefaultDataFolder()
                                                         : options.dataFolder);
  log.Open(application.dataFolder);
  Log("{} {}", Application::kName, Application::kVersion);

  Service<AssetLoader>().isRepeatable = false;
  QuorKitApp::Start(options.configFile);
  Window window(options.windowSize);
  Service<AudioMixer>().Connect(AudioDevice::OpenDefault());
  StartGameScene();
  window.Run();
}

}  // namespace
}  // namespace eggshelf

int main(int argc, char** argv) {
  using namespace eggshelf;
  PrepareHeap();
  const auto parsed = ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;

  // Declared outside the try block, so it still exists when the handler reports an error that has
  // already unwound Play.
  LogFile log;
  try {
    Play(std::get<CommandLine>(parsed), log);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError("{} cannot run: {}", Application::kName, error.what());
    return EXIT_FAILURE;
  }
}
