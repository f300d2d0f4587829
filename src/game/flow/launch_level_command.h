#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/command.h"
#include "game/flow/level_phase.h"

namespace eggshelf {

/// The level driver: plays the current level's phases one after the other, then its finish.
class LaunchLevelCommand : public Component, public ICommand {
 public:
  // For the progress widget.
  /// The level's first step is about to start: the number of steps, and of those done (none).
  static inline Event<int, int> OnInitializeWidget;
  /// A step is done: how many are.
  static inline Event<int> OnUpdateWidget;

  // For the shelves, which the last level's finish leaves on show.
  /// The run's first level: they go at once.
  static inline Event<> OnFirstLaunch;
  /// A later level has had the time to turn the camera away: they go, with the finished toy.
  static inline Event<> OnShelvesOutOfView;

  /// From a later level's launch until `OnShelvesOutOfView`.
  static bool isInTransitionToFirstPhase();

  void Execute() override;
  void Stop() override;

  /// Ends the running phase and goes on.
  void ToNextPhase();
  /// The player has turned the epic toy down: the same level starts again.
  void OnEpicDiscardHandler();

  int PhaseId() const { return phaseId_; }
  Ref<ILevelPhase> currentLevelPhase() const { return currentLevelPhase_; }

 private:
  void Created() override;

  Sequence LeavingShelves();
  void InitializeCurrentPhase();
  void ClearPhases();

  std::shared_ptr<const LevelData> levelData_;
  int phaseId_ = 0;
  Ref<ILevelPhase> currentLevelPhase_;  // Empty between levels.
  std::vector<Ref<ILevelPhase>> initializedPhases_;
  bool isProgressWidgetInitialized_ = false;
  int widgetPhaseNumber_ = 0;
  bool isInTransition_ = false;
};

}  // namespace eggshelf
