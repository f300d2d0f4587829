#pragma once

#include "engine/scene/node.h"

namespace eggshelf::RayCaster {

/// The nearest solid thing under the primary pointer; null off the screen.
Node* NodeUnderPointer(LayerMask mask);

/// Whether that thing has a `T`, which may be an interface.
template <class T>
bool IsRaycastHitOverTheObject(T*& hitObject, LayerMask mask = kAllLayers) {
  const Node* hit = NodeUnderPointer(mask);
  hitObject = hit ? hit->Get<T>() : nullptr;
  return hitObject;
}

}  // namespace eggshelf::RayCaster
