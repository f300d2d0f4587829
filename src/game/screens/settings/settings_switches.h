#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Image;
class RectTransform;

/// A sliding switch on a node with a `Button`. It shows its value when it is first active.
class SettingsSwitch : public Component {
 public:
  /// The "off" look, laid over the switch.
  Ref<Image> ImageOff;
  /// The knob, and its two places.
  Ref<RectTransform> objectMove, circleOn, circleOff;

  virtual bool IsEnabled() const = 0;
  virtual void OnClick() = 0;
  /// Shows the switch as on or off.
  virtual void SettingsEnabled(bool isSettingsOpened, float time);

 protected:
  /// Slides to the value and gives the switch a punch.
  void AnswerPress();

 private:
  void Started() override;

  Tween imageFadeTweener_;
  Tween punch_;
};

class MusicBottonSettings : public SettingsSwitch {
 public:
  bool IsEnabled() const override;
  void OnClick() override;
};

class SoundBottonSettings : public SettingsSwitch {
 public:
  bool IsEnabled() const override;
  void OnClick() override;
};

class VibrationBottonSettings : public SettingsSwitch {
 public:
  bool IsEnabled() const override;
  void OnClick() override;
};

/// Shows the player's consent and revokes it. It hides itself where no consent rules apply.
class GdprButton : public SettingsSwitch {
 public:
  bool IsEnabled() const override;
  void OnClick() override;
  void SettingsEnabled(bool isSettingsOpened, float time) override;

 private:
  double lockedUntil_ = 0;
};

}  // namespace eggshelf
