#pragma once

#include "engine/scene/component.h"
#include "game/screens/screen_element.h"
#include "game/screens/screen_fade.h"

namespace eggshelf {

class Button;
class VerticalLayout;

/// A corner button that opens the panel of switches. While that is open the music is muffled and
/// the eggs cannot be dragged.
class SettingsScreen : public Component, public IScreenElement {
 public:
  /// On the panel's node, which the template leaves inactive.
  Ref<CanvasGroup> group;
  /// On the corner button's node.
  Ref<CanvasGroup> groupButton;
  Ref<Button> settingsButton;
  Ref<Button> exitSettingsButton;
  Ref<VerticalLayout> verticalLayoutGroup;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  void ShowSettings();
  void HideSettings();

 private:
  void Created() override;
  void SetOpen(bool open);

  bool isOpen_ = false;
  ScreenFade panelFade_;
  ScreenFade buttonFade_;
};

}  // namespace eggshelf
