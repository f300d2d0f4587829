#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

class Button;

/// The arrows that page through the walls of shelves, after a level and while building a team.
class ShelvesTransitWidget : public FadingScreen {
 public:
  Event<> OnLeftButtonClick, OnRightButtonClick;

  Ref<Button> leftButton, rightButton;
  /// Only their heights count.
  Ref<Node> finishScreenButtonPoint, teamScreenButtonPoint;

  void ShowLeftButton(bool immediate) { ScaleArrow(leftButton, 1, immediate); }
  void ShowRightButton(bool immediate) { ScaleArrow(rightButton, 1, immediate); }
  void HideLeftButton(bool immediate) { ScaleArrow(leftButton, 0, immediate); }
  void HideRightButton(bool immediate) { ScaleArrow(rightButton, 0, immediate); }
  void ToFinishScreenButtonPosition() { MoveArrowsTo(finishScreenButtonPoint); }
  void ToTeamScreenButtonPosition() { MoveArrowsTo(teamScreenButtonPoint); }

 private:
  void Created() override;
  static void ScaleArrow(Button* arrow, float scale, bool immediate);
  void MoveArrowsTo(const Node* height);
};

}  // namespace eggshelf
