/*
 * Swaps a corner button for a settings panel and back. ShowSettings and HideSettings both pass
 * through SetOpen, which keeps isOpen_ and the item chooser lock equal and gives the sound and
 * vibration. Two separate fades let the panel and the button cross without one stopping the other.
 */
#include "game/screens/settings/settings_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/game_stash.h"
#include "kit/quor_kit.h"

namespace eggshelf {

void SettingsScreen::Created() {
  const bool hasConsentSwitch = QuorKit::isGdprApplicable() == true;
  verticalLayoutGroup->spacing = hasConsentSwitch ? 20 : 40;
  settingsButton->OnClick.Subscribe(this, &SettingsScreen::ShowSettings);
  exitSettingsButton->OnClick.Subscribe(this, &SettingsScreen::HideSettings);
}

void SettingsScreen::Show(bool) {
  if (!GameStash::Get().disableUI) node()->SetActive(true);
}

void SettingsScreen::Hide(bool) {
  // Closes the panel first, so that the item lock is released before the node goes inactive.
  HideSettings();
  node()->SetActive(false);
}

void SettingsScreen::ShowSettings() {
  if (isOpen_) return;
  SetOpen(true);
  buttonFade_.Hide(groupButton, true);
  panelFade_.Show(group, false);
}

void SettingsScreen::HideSettings() {
  // Hiding a screen whose panel is closed must not play the sound or vibrate.
  if (!isOpen_) return;
  SetOpen(false);
  panelFade_.Hide(group, false);
  buttonFade_.Show(groupButton, false);
}

void SettingsScreen::SetOpen(bool open) {
  isOpen_ = ItemChooserLock::Get().IsDisabled = open;
  Sound::Instance().SettingsButton(open);
  VibrationInitiator::Instance().QuickVibrate();
}

}  // namespace eggshelf
