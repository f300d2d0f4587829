#pragma once

namespace eggshelf {

/// Loads the whole game into the current world, beginning with its loading bar. The store, the kit
/// and, where they are wanted, drawing and sound must have been started.
void StartGameScene();

}  // namespace eggshelf
