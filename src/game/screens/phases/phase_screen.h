// The screens that frame the phases of a level.
#pragma once

#include "game/screens/controls/popping_button.h"
#include "game/screens/fading_screen.h"

namespace eggshelf {

/// Pops its info panel in once it has faded in.
class PhaseScreen : public FadingScreen {
 public:
  Ref<Node> infoPanel;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;

 private:
  Tween infoTweener_;
};

class FoilPhaseScreen : public PhaseScreen {};
class CrashPhaseScreen : public PhaseScreen {};
class CapsulePhaseScreen : public PhaseScreen {};
class LinkPhaseScreen : public PhaseScreen {};

/// Its button starts each showing hidden.
class StickerPhaseScreen : public PhaseScreen {
 public:
  Event<> OnNextButtonClick;
  Ref<Button> nextButton;

  void Show(bool immediately) override;
  void ShowButton() { pop_.Show(nextButton); }
  void HideButton() { pop_.Hide(nextButton); }

 private:
  void Created() override;

  PoppingButton pop_;
};

/// Its button starts each showing hidden, and ignores a call that would change nothing.
class LocationPhaseScreen : public PhaseScreen {
 public:
  Event<> OnNextButtonClick;
  Ref<Button> nextButton;

  void Show(bool immediately) override;
  void ShowButton();
  void HideButton();

 private:
  void Created() override;

  PoppingButton pop_;
  bool isButtonShow_ = false;
};

}  // namespace eggshelf
