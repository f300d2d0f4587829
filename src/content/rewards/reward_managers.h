#pragma once

namespace eggshelf {

class Node;

/// What stocks the wheel and what runs the duplicate choice. The scene must have the interface.
void AddRewardManagers(Node* parent);

}  // namespace eggshelf
