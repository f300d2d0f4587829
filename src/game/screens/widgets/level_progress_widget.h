#pragma once

#include "game/screens/fading_screen.h"

namespace eggshelf {

class ProgressWidget;

/// The steps of the current level. It follows the level driver, shown or not.
class LevelProgressWidget : public FadingScreen {
 public:
  LevelProgressWidget();

  Ref<ProgressWidget> progressWidget;

  void Show(bool immediately) override;
  void Hide(bool immediately) override;
  void InitializeWidget(int stepsCount, int currentStep);
  void UpdateWidget(int currentStepId);
};

}  // namespace eggshelf
