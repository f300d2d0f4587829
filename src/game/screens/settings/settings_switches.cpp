/*
 * Runs the sliding switches for music, sound, vibration and consent. A press changes the stored
 * value first, then AnswerPress reads it back through IsEnabled and animates the look to match, so
 * the picture follows the data. The three plain settings live in PlayerData and are saved on each
 * press; the consent comes from QuorKit.
 */
#include "game/screens/settings/settings_switches.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kAlmostAtOnce = 0.01f;
constexpr float kConsentLockSeconds = 0.4f;

const saved::Settings& SavedSettings() { return PlayerData::Instance().settings.Value; }

// Takes a pointer to the member to flip, saves the settings and returns the new value, which the
// music and sound switches pass straight on to Sound.
bool FlipAndSave(bool saved::Settings::*setting) {
  auto& settings = PlayerData::Instance().settings;
  settings.Value.*setting = !(settings.Value.*setting);
  settings.Save();
  return settings.Value.*setting;
}

void PlayToggleFeedback() {
  Sound::Instance().SettingToggle();
  VibrationInitiator::Instance().QuickVibrate();
}

}  // namespace

void SettingsSwitch::Started() {
  SettingsEnabled(IsEnabled(), kAlmostAtOnce);
  node()->Get<Button>()->OnClick.Subscribe(this, &SettingsSwitch::OnClick);
}

void SettingsSwitch::SettingsEnabled(bool isSettingsOpened, float time) {
  imageFadeTweener_.Kill();
  // The overlay must be active for its fade to be seen; the completion switches it off again when
  // the setting is on.
  ImageOff->node()->SetActive(true);
  imageFadeTweener_ =
      tween::Fade(ImageOff, isSettingsOpened ? 0 : 1, time).OnComplete(this, [=, this] {
        ImageOff->node()->SetActive(!isSettingsOpened);
      });
  tween::AnchoredMove(objectMove, (isSettingsOpened ? circleOn : circleOff)->anchoredPosition(),
                      time);
}

void SettingsSwitch::AnswerPress() {
  SettingsEnabled(IsEnabled(), kSlideSeconds);
  // Brings a running punch to its end first, so that quick presses do not add up to a lasting
  // change of size.
  punch_.Complete();
  punch_ = tween::PunchScale(node(), Vec3(0.2f), 0.2f);
}

bool MusicBottonSettings::IsEnabled() const { return SavedSettings().isMusicEnable; }

void MusicBottonSettings::OnClick() {
  Sound::Instance().GameMusicEnabled(FlipAndSave(&saved::Settings::isMusicEnable));
  AnswerPress();
  PlayToggleFeedback();
}

bool SoundBottonSettings::IsEnabled() const { return SavedSettings().isSoundEnable; }

void SoundBottonSettings::OnClick() {
  Sound::Instance().GameSoundsEnabled(FlipAndSave(&saved::Settings::isSoundEnable));
  AnswerPress();
  PlayToggleFeedback();
}

bool VibrationBottonSettings::IsEnabled() const { return SavedSettings().isVibrationEnable; }

// The pulse is felt only when this press has switched vibration on.
void VibrationBottonSettings::OnClick() {
  FlipAndSave(&saved::Settings::isVibrationEnable);
  AnswerPress();
  PlayToggleFeedback();
}

bool GdprButton::IsEnabled() const { return QuorKit::GetGdprStatus(); }

void GdprButton::SettingsEnabled(bool isSettingsOpened, float time) {
  // Any answer but true hides the switch, and the base is not called, so no tween starts.
  if (QuorKit::isGdprApplicable() != true) return node()->SetActive(false);
  SettingsSwitch::SettingsEnabled(isSettingsOpened, time);
}

void GdprButton::OnClick() {
  if (Time::Now() < lockedUntil_) return;
  // A press at 10.0 locks until 10.4: one at 10.3 is dropped, one at 10.5 counts.
  lockedUntil_ = Time::Now() + kConsentLockSeconds;
  // Revoked first, or the switch would go on showing a consent that is gone.
  QuorKit::revokeGdprConsent();
  AnswerPress();
  VibrationInitiator::Instance().QuickVibrate();
}

}  // namespace eggshelf
