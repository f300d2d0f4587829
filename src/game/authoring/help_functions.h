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

/// Puts the node at its parent's place and facing, after moving it under `inParent` if given.
inline Node* ResetLocalQP(Node* transform, Node* inParent = nullptr) {
  if (inParent) transform->SetParent(inParent);
  transform->SetLocalPosition(kZero);
  transform->SetLocalRotation(kNoRotation);
  return transform;
}

/// The same, and at its parent's scale.
inline Node* ResetLocalTransform(Node* transform, Node* inParent = nullptr) {
  ResetLocalQP(transform, inParent)->SetLocalScale(1);
  return transform;
}

}  // namespace eggshelf::HelpFunctions
