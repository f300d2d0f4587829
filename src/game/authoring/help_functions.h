#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace eggshelf::HelpFunctions {

/// The `T` of the first direct child with that tag; null if that child has none.
template <class T>
T* FindComponentInChildWithTag(const Node* parent, std::string_view tag) {
  for (const Node* child : parent->children()) {
    if (child->tag == tag) return child->Get<T>();
  }
  return nullptr;
}

}  // namespace eggshelf::HelpFunctions
