/*
 * Flips the log console between shown and hidden; `isShow` follows the console's visibility event,
 * not the request.
 */
#pragma once

#include "engine/dev/log_console.h"

namespace eggshelf {

/// The switch of the on-screen log console.
class GameDebug : public Component {
 public:
  Ref<LogConsole> console;
  bool isShow = false;

  void Switch() { isShow ? console->Hide() : console->Show(); }

 private:
  void Enabled() override {
    // Read afresh, since changes made while this was disabled did not reach the handler.
    isShow = console->IsVisible();
    console->OnVisibilityChanged.Subscribe(this, [this](bool visible) { isShow = visible; });
  }
  void Disabled() override {
    if (console) console->OnVisibilityChanged.Unsubscribe(this);
  }
};

}  // namespace eggshelf
