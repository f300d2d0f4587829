#pragma once

namespace eggshelf {

class Node;

/// Loads the whole game into the current world, beginning with its loading bar. The store, the kit
/// and, where they are wanted, drawing and sound must have been started.
void StartGameScene();

/// All of the scene but the flow that plays levels in it: for pictures.
void BuildIdleGame(Node* root);

}  // namespace eggshelf
