#pragma once

#include "engine/scene/component.h"

namespace eggshelf {

class CanvasGroup;

/// A badge that marks a button when an advertisement will follow its press.
class AdButtonSticker : public Component {
 public:
  enum class AdButtonType { ChooseEggButton, StickerPhaseAcceptButton };

  AdButtonType adButtonType = AdButtonType::ChooseEggButton;
  Ref<CanvasGroup> canvasGroup;

  void CheckForEnable(int enableValue, int enableLevel);

 private:
  void Created() override;
  void Enabled() override;
};

}  // namespace eggshelf
