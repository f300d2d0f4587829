#pragma once

#include <utility>

#include "game/screens/controls/popping_button.h"
#include "game/screens/fights/fight_screen.h"
#include "game/screens/widgets/progress_widget.h"

namespace eggshelf {

/// Frames team building: the way to the next boss, and the fight button once the team is full.
class TeamCombineScreen : public FightButtonsScreen {
 public:
  Ref<ProgressWidget> progressWidget;

  void InitializeWidget(int stepsCount, int currentStep) {
    progressWidget->InitializeWidget(stepsCount, currentStep);
  }
  void UpdateWidget(int currentStepId) { progressWidget->UpdateWidget(currentStepId); }

  void ShowFightButton(bool immediate) {
    if (!std::exchange(isFightButtonShow_, true)) pop_.Show(fightButton, immediate);
  }
  void HideFightButton(bool immediate) {
    if (std::exchange(isFightButtonShow_, false)) pop_.Hide(fightButton, immediate);
  }

 private:
  PoppingButton pop_;
  bool isFightButtonShow_ = true;
};

}  // namespace eggshelf
