#pragma once

namespace eggshelf {

/// A software driver fills pixels with a thread for every core, which crowds out the game's own
/// thread: it hands the driver its triangles, the longest path through a frame. Unless the player
/// chose a number, this leaves a fifth of the cores, at least one, to the game. Call it before a
/// context is made.
void LeaveCoresToTheGame();

}  // namespace eggshelf
