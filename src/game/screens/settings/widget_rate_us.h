#pragma once

#include <vector>

#include "game/screens/fading_screen.h"

namespace eggshelf {

class CustomButton;

/// Asks for one to five stars and says thank you. The stars are sent nowhere.
class WidgetRateUs : public FadingScreen {
 public:
  Event<> OnCloseWidget;

  Ref<Node> centerPart;
  /// Each star's first child is its lit picture.
  std::vector<Ref<CustomButton>> stars;
  /// The rate button, and the grey one that stands in for it until a star is chosen.
  Ref<CustomButton> activeButton, disableButton;
  Ref<CustomButton> closeButton;
  Ref<Node> logoRT, logoTextRT;
  /// The thanks take the place of the panel.
  Ref<Node> thanksImageRT, rewardPanelRT;

  /// Both always fade.
  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  void SetRate(int starsCount);

 private:
  void Created() override;
  void Shown() override;
  /// Every way out: the close button, the end of the thanks and `Hide`.
  void OnClose();
  void LightStars(int count);
  Sequence PoppingIn();
  Sequence Thanking();
};

}  // namespace eggshelf
