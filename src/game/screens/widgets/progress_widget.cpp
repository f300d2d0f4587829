/*
 * Builds a row of markers from templates and moves them through their states. InitializeWidget
 * replaces the row that stood before, and the other methods then change its markers in place. They
 * reach them through StepAt, which gives null outside the row, so an empty row makes them do
 * nothing.
 */
#include "game/screens/widgets/progress_widget.h"

#include "engine/render/particle_system.h"
#include "game/save/game_stash.h"
#include "game/screens/widgets/level_widget_step.h"

namespace eggshelf {
namespace {

// Staggers the markers by 0.05 seconds: marker 0 waits 0.2 seconds and marker 3 waits 0.35, then
// grows to 1.2 and settles at 1 by 0.55.
void PopInTurn(Node* marker, int index) {
  marker->SetLocalScale(0);
  Timeline(marker)
      .AppendInterval(0.2f + 0.05f * index)
      .Append(tween::Scale(marker, 1.2f, 0.1f))
      .Append(tween::Scale(marker, 1.f, 0.1f));
}

}  // namespace

void ProgressWidget::InitializeWidget(int stepsCount, int currentStep) {
  if (GameStash::Get().disableUI) return;
  currentStep_ = currentStep;
  // The list is emptied first, so it never holds markers of the old row beside those of the new
  // one.
  for (const auto& step : std::exchange(steps_, {})) Destroy(step->node());

  for (int i = 0; i < stepsCount; ++i) {
    const bool isLast = i == stepsCount - 1;
    Node* marker =
        Instantiate(isLast && isUniqueLastStep ? finalStepTemplate : stepTemplate, stepsContainer);
    const Ref<LevelWidgetStep> step = steps_.emplace_back(marker->Get<LevelWidgetStep>());
    if (i == 0) step->SetAsFirst();
    if (i > 0 && isLast) step->SetAsLast();
    PopInTurn(marker, i);
    // With five steps and currentStep 2, markers 0 and 1 are completed, 2 is active, and 3 and 4
    // are clear. A currentStep equal to stepsCount completes the whole row.
    if (i < currentStep) step->Complete(true);
    if (i == currentStep) step->Active(true);
    if (i > currentStep) step->Clear(true);
  }
}

void ProgressWidget::UpdateWidget(int currentStepId) {
  if (GameStash::Get().disableUI) return;
  // StepAt ends the loop at the end of the row, so an id beyond it completes every marker and
  // activates none.
  for (int i = 0; i < currentStepId && StepAt(i); ++i) steps_[i]->Complete(false);
  if (LevelWidgetStep* step = StepAt(currentStepId)) {
    step->Active(false);
    ActivateFxIn(step->node()->position());
  }
}

// There is no row while the interface is switched off.
void ProgressWidget::CompleteActiveStep() {
  LevelWidgetStep* step = StepAt(currentStep_);
  if (!step) return;
  step->Complete(false);
  if (!step->IsUniqueLastStep()) ActivateFxIn(step->node()->position());
}

void ProgressWidget::ActivateFxIn(Vec3 position) { activeFx->PlayAt(position); }

LevelWidgetStep* ProgressWidget::StepAt(int index) const {
  return index >= 0 && index < std::ssize(steps_) ? steps_[index].get() : nullptr;
}

}  // namespace eggshelf
