#pragma once

namespace eggshelf {

/// Adds the diagnostics menu and, in a development run, the frame counter and the buttons that
/// open the cheat screen and the log console. All of them outlive every reload.
void InstallDevTools();

}  // namespace eggshelf
