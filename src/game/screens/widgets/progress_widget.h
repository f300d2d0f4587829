#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace eggshelf {

class LevelWidgetStep;
class ParticleSystem;

/// A row of step markers: the phases of a level, or the fights up to the next boss.
class ProgressWidget : public Component {
 public:
  Ref<Node> stepsContainer;
  Template stepTemplate;
  bool isUniqueLastStep = false;
  Template finalStepTemplate;
  Ref<ParticleSystem> activeFx;

  /// Builds the row anew.
  void InitializeWidget(int stepsCount, int currentStep);
  /// Completes the markers before this one and makes it the active one.
  void UpdateWidget(int currentStepId);
  /// Completes the marker that was current when the row was built.
  void CompleteActiveStep();
  void ActivateFxIn(Vec3 position);

  const std::vector<Ref<LevelWidgetStep>>& steps() const { return steps_; }

 private:
  LevelWidgetStep* StepAt(int index) const;

  std::vector<Ref<LevelWidgetStep>> steps_;
  int currentStep_ = 0;
};

}  // namespace eggshelf
