/*
 * Reports a press together with the card that was pressed, so one listener can serve several cards
 * and tell them apart by `ID`, which is 0 until `Initialize`.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace eggshelf {

/// One card of the duplicate choice.
class ChoicePanel : public Component, public IPointerHandler {
 public:
  Event<ChoicePanel*> OnClick;
  Ref<Image> chooseImage;

  void Initialize(int id) { id_ = id; }
  int ID() const { return id_; }
  void UpdateChooseImagePosition(Vec3 screenPosition) {
    chooseImage->rectTransform()->SetAnchoredPosition(screenPosition);
  }

  // Fires on the press itself, without waiting for a release.
  void OnPointerDown(const PointerEvent&) override { OnClick(this); }

 private:
  int id_ = 0;
};

}  // namespace eggshelf
