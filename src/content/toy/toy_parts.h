#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace eggshelf {

class LinkModel;
class Node;
struct Model;
struct Palette;

/// The nodes of a toy that its animator may move.
struct ToyRig {
  Node* body = nullptr;
  /// One where each docked part meets the part that carries it.
  std::vector<Node*> joints;
};

/// Gives `toy` a loose part and a ghost for each piece of the model that has a mesh. The parts
/// start out at their places, as children of `body`.
ToyRig AddToyParts(LinkModel& toy, Node* body, const Model& model, const Palette& palette);

/// The box around the whole toy at rest, from its feet, wherever its parts are now.
Bounds ToyBounds(const LinkModel& toy);

}  // namespace eggshelf
