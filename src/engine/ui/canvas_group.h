// Components that change how everything below their node is drawn and touched.
#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

/// Fades a node and all below it. What is faded out altogether takes no touches.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// While false, the buttons and other controls below swallow touches without answering.
  bool interactable = true;
  /// While false, touches pass through to what lies behind.
  bool blocksRaycasts = true;
};

/// Cuts off whatever lies outside the node's rectangle.
class RectMask : public Component {};

/// Brings a node and all below it in front of the rest of its canvas, and of the 3D things that
/// stand before the canvas.
class Foreground : public Component {};

}  // namespace eggshelf
