/*
 * Keeps the program's pause state, hands web and store addresses to the opener the window
 * installs, and finds the player's data folder through SDL.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/url.h"

namespace eggshelf {

const char* const Application::kVersion = EGGSHELF_VERSION;

void Application::SetPaused(bool paused) {
  // The window calls this after each round of events, so listeners must hear of changes alone.
  if (paused_ == paused) return;
  paused_ = paused;
  OnPause(paused);
}

bool Application::OpenUrl(const std::string& address) {
  if (!url::IsWeb(address) && !url::IsStore(address)) {
    LogWarning("Refused to open an address that is neither a web nor a store address");
    return false;
  }
  // Noted before the opener runs; without an opener the call still succeeds.
  lastOpenedUrl_ = address;
  return !urlOpener || urlOpener(address);
}

std::filesystem::path DefaultDataFolder() {
  char* path = SDL_GetPrefPath("", Application::kName);
  if (!path) throw Error("there is no data folder: {}", SDL_GetError());
  std::filesystem::path folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace eggshelf
