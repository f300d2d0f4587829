#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace eggshelf {

/// The running program and its place on the device. Works without a window.
class Application {
 public:
  static constexpr const char* kName = "Eggshelf";
  static const char* const kVersion;
  static constexpr const char* kIdentifier = "games.eggshelf";

  /// Set by opening the preferences. Empty: nothing is written to disk.
  std::filesystem::path dataFolder;
  /// Started with --dev.
  bool isDevelopmentRun = false;
  bool isInternetReachable = true;
  int targetFrameRate = 60;

  /// The window's picture, in the device's pixels; all zero without a window.
  struct Display {
    int width = 0;
    int height = 0;
    float dotsPerInch = 0;
  } display;

  /// Ends the program after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// The window was minimised (true) or came back (false).
  Event<bool> OnPause;
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  /// Opens a web or store address outside the game; refuses every other kind of address.
  bool OpenUrl(const std::string& address);
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
  /// Set by the window, so that tests and tools never start a browser.
  std::function<bool(const std::string&)> urlOpener;

  /// A folder of loose files, inside the data folder.
  std::filesystem::path streamingAssetsFolder() const { return dataFolder / "StreamingAssets"; }

 private:
  bool quitRequested_ = false;
  bool paused_ = false;
  std::string lastOpenedUrl_;
};

/// The player's own folder for this game, created when missing. Throws if there is none.
std::filesystem::path DefaultDataFolder();

}  // namespace eggshelf
