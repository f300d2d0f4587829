#pragma once

#include <optional>

#include "game/screens/phases/phase_screen.h"

namespace eggshelf {

/// The screen of the egg choice, from which the fights and the wheel are reached as well.
class ChoicePhaseScreen : public PhaseScreen {
 public:
  Event<> OnShow, OnAcceptButtonClick, OnTeamButtonClick;

  Ref<Button> acceptButton;
  Ref<Button> teamButton;
  Ref<Node> teamButtonNewWarning;
  /// The template wires it to `OnWheelButtonClickHandler`.
  Ref<Button> wheelButton;
  /// Blocks the screen while a hand points at a button. The hands are its later siblings, the
  /// buttons its earlier ones.
  Ref<CanvasGroup> hideBackGroup;
  Ref<Node> handTeamTutorial;
  Ref<Node> handFortuneTutorial;

  /// Fights are switched on, and the player has toys enough for a team.
  static bool AreFightsOpen();

  void Show(bool immediately) override;
  /// Its buttons lead to different places, so none of them works while it fades out.
  void Hide(bool immediately) override;
  void ShowButton() { pop_.Show(acceptButton); }
  void HideButton() { pop_.Hide(acceptButton); }
  void OnWheelButtonClickHandler();

  void LaunchHandTeamCombineTutorial();
  void ResetHandTeamCombineTutorial();
  void LaunchHandFortuneWheelTutorial();
  void ResetHandFortuneWheelTutorial();

 private:
  /// Where a button stood among its siblings; empty while no hand points at it.
  using HomeIndex = std::optional<int>;

  void Created() override;
  void Hidden() override;
  void LaunchBlockTutorial(Node* button, Node* hand, HomeIndex& home);
  void ResetBlockTutorial(Node* button, Node* hand, HomeIndex& home);

  PoppingButton pop_;
  ScreenFade backFade_;
  int startSiblingIndex_ = 0;
  HomeIndex teamButtonIndex_;
  HomeIndex wheelButtonIndex_;
  bool isHidingAtOnce_ = false;
};

}  // namespace eggshelf
