#pragma once

namespace eggshelf {

class Node;

/// The walls of shelves and their rooms at `stage::kRoomOrigin`, as children of `parent`. On the
/// wall one unit is 100 pixels of the screen; the floor in view reaches 9 units in front of it.
void AddShelves(Node* parent);

/// Makes `node` the command that ends a level.
void BuildFinishCommand(Node* node);

}  // namespace eggshelf
