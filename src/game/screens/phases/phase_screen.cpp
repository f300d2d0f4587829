/*
 * Adds an info panel that scales in and out, and for two screens a next button, to the fading base
 * screen. The base Show or Hide runs first, and the panel's tween starts as soon as that call
 * returns. Created turns a button press into feedback and then OnNextButtonClick.
 */
#include "game/screens/phases/phase_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/interface_tweens.h"
#include "game/feedback/sound.h"
#include "game/save/game_stash.h"

namespace eggshelf {

void PhaseScreen::Show(bool immediately) {
  FadingScreen::Show(immediately);
  infoTweener_.Kill();
  // Set before the disableUI test, so with the interface off the panel stays at zero.
  infoPanel->SetLocalScale(0);
  if (GameStash::Get().disableUI) return;
  if (immediately) return infoPanel->SetLocalScale(1);
  infoTweener_ = tween::PopIn(infoPanel, ScreenFade::kSeconds);
}

void PhaseScreen::Hide(bool immediately) {
  FadingScreen::Hide(immediately);
  infoTweener_.Kill();
  if (immediately) return infoPanel->SetLocalScale(0);
  infoTweener_ = tween::Scale(infoPanel, 0.f, ScreenFade::kSeconds);
}

void StickerPhaseScreen::Created() {
  nextButton->OnClick.Subscribe(this, [this] {
    PlayContinueFeedback();
    OnNextButtonClick();
  });
}

void StickerPhaseScreen::Show(bool immediately) {
  PhaseScreen::Show(immediately);
  pop_.Hide(nextButton, true);
}

void LocationPhaseScreen::Created() {
  nextButton->OnClick.Subscribe(this, [this] {
    Sound::Instance().NextPhase();
    OnNextButtonClick();
  });
}

void LocationPhaseScreen::Show(bool immediately) {
  PhaseScreen::Show(immediately);
  pop_.Hide(nextButton, true);
  // Cleared by hand because the line above bypasses HideButton; left true, it would make the next
  // ShowButton do nothing.
  isButtonShow_ = false;
}

void LocationPhaseScreen::ShowButton() {
  if (!std::exchange(isButtonShow_, true)) pop_.Show(nextButton);
}

void LocationPhaseScreen::HideButton() {
  if (std::exchange(isButtonShow_, false)) pop_.Hide(nextButton);
}

}  // namespace eggshelf
