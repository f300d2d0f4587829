/*
 * Passes the level events on to progressWidget, while Show and Hide only fade the panel around it.
 * The two sides do not wait for each other.
 */
#include "game/screens/widgets/level_progress_widget.h"

#include "game/flow/launch_level_command.h"
#include "game/save/game_stash.h"
#include "game/screens/widgets/progress_widget.h"

namespace eggshelf {

LevelProgressWidget::LevelProgressWidget() {
  LaunchLevelCommand::OnInitializeWidget.Subscribe(this, &LevelProgressWidget::InitializeWidget);
  LaunchLevelCommand::OnUpdateWidget.Subscribe(this, &LevelProgressWidget::UpdateWidget);
}

void LevelProgressWidget::Show(bool immediately) {
  // While the interface is switched off, neither Show nor Hide does anything, so the panel keeps
  // the state it had.
  if (!GameStash::Get().disableUI) FadingScreen::Show(immediately);
}

void LevelProgressWidget::Hide(bool immediately) {
  if (!GameStash::Get().disableUI) FadingScreen::Hide(immediately);
}

void LevelProgressWidget::InitializeWidget(int stepsCount, int currentStep) {
  // progressWidget has to be set before the first event arrives.
  progressWidget->InitializeWidget(stepsCount, currentStep);
}

void LevelProgressWidget::UpdateWidget(int currentStepId) {
  progressWidget->UpdateWidget(currentStepId);
}

}  // namespace eggshelf
