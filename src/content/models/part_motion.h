#pragma once

namespace eggshelf {

class Node;
struct Model;

/// Sets going those parts below `root` that have the property `motion`: "bob", "sway" or "spin".
void AddPartMotions(Node* root, const Model& model);

}  // namespace eggshelf
