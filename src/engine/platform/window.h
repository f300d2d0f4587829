#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace eggshelf {

/// The game's window. It gives the current world its picture, pointers, keys, rumble and browser,
/// so it must go before that world does.
class Window {
 public:
  /// Without a size: 540 x 960, or smaller if the display is. Throws a clear error when there is no
  /// display or no OpenGL ES 3.
  explicit Window(std::optional<glm::ivec2> size = {});
  ~Window();

  /// Runs the world's frames until the window is closed, the game quits or a signal asks it to end.
  void Run();

 private:
  struct Native;

  void HandleEvents();

  std::unique_ptr<Native> native_;
};

}  // namespace eggshelf
