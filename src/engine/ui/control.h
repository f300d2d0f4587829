#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace eggshelf {

/// What buttons, toggles, sliders and text inputs share: they can be switched off, and their face
/// gives way under the finger.
class Control : public Component, public IPointerHandler {
 public:
  bool interactable = true;
  /// The child that is squeezed while pressed, which leaves the node's own scale free for tweens.
  Ref<Node> face;

  /// Its own switch and those of the groups above it.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Disabled() override;
  Sequence SpringingBack();

  SequenceHandle springing_;
};

}  // namespace eggshelf
