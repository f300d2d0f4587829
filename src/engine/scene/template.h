#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eggshelf {

class Node;

/// Builds and wires a tree of nodes under the root that it is given. No hook runs until it returns.
struct Template {
  std::string name;  // The root's name.
  std::function<void(Node* root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// A new copy, with the pose that the template gives it, relative to `parent`.
Node* Instantiate(const Template& source, Node* parent = nullptr);
/// A new copy at a pose in the world.
Node* Instantiate(const Template& source, const Pose& pose, Node* parent = nullptr);

}  // namespace eggshelf
