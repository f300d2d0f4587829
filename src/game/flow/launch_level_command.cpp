/*
 * Drives the current level from its first phase to its finish. Execute resets the state, has the
 * shelves leave and starts the first phase; each phase's OnComplete then leads to ToNextPhase,
 * which ends it and starts the next or, after the last, the finish. phaseId_ is the index of the
 * running entry, and initializedPhases_ keeps the started phases so that ClearPhases can take them
 * down together.
 */
#include "game/flow/launch_level_command.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/flow/command_invoker.h"
#include "game/flow/levels_system.h"
#include "game/flow/runtime.h"
#include "game/phases/capsule/capsule_phase.h"
#include "kit/quor_kit.h"

namespace eggshelf {
namespace {

constexpr float kShelvesInViewSeconds = 1;

}  // namespace

bool LaunchLevelCommand::isInTransitionToFirstPhase() {
  // Without an invoker or a registered driver the answer is simply false.
  const CommandInvoker* invoker = CommandInvoker::Find();
  const auto* driver = invoker ? invoker->GetCommand<LaunchLevelCommand>() : nullptr;
  return driver && driver->isInTransition_;
}

void LaunchLevelCommand::Created() {
  CapsulePhase::OnEpicDiscard.Subscribe(this, &LaunchLevelCommand::OnEpicDiscardHandler);
}

void LaunchLevelCommand::Execute() {
  node()->SetActive(true);
  ClearPhases();
  isProgressWidgetInitialized_ = false;
  widgetPhaseNumber_ = 0;
  levelData_ = LevelsSystem::Instance().CurrentLevelData();
  if (Runtime::isFirstLaunch()) {
    OnFirstLaunch();
  } else {
    StartSequence(LeavingShelves());
  }
  // Does not wait for LeavingShelves, so the first phase already runs while the shelves are still
  // in view.
  InitializeCurrentPhase();
  if (Runtime::isFirstLaunch()) {
    QuorKit::trackApplicationLoaded();
    Log("Aplication loaded");
  }
}

void LaunchLevelCommand::Stop() {
  node()->SetActive(false);
  // LeavingShelves may be cut short before it clears the flag itself.
  isInTransition_ = false;
}

Sequence LaunchLevelCommand::LeavingShelves() {
  isInTransition_ = true;
  co_await Seconds(kShelvesInViewSeconds);
  OnShelvesOutOfView();
  isInTransition_ = false;
}

void LaunchLevelCommand::InitializeCurrentPhase() {
  const auto& entries = levelData_->LevelPhases();
  const LevelPhase& entry = *entries.at(phaseId_);
  // Raised once a level, at the first entry that counts: for entries out, in, in, it comes with
  // the second one and reports 2 steps, 0 done.
  if (entry.isInWidget && !std::exchange(isProgressWidgetInitialized_, true)) {
    OnInitializeWidget(std::ranges::count_if(entries, &LevelPhase::isInWidget), 0);
  }
  ILevelPhase* phase = Instantiate(entry.phase)->Get<ILevelPhase>();
  if (!phase) throw Error("the template {} has no level phase", entry.phase.name);
  currentLevelPhase_ = phase;
  initializedPhases_.push_back(phase);
  phase->Initialize(entry);
  // Subscribed before Play, so that a phase completing at once is still heard.
  phase->OnComplete.Subscribe(this, &LaunchLevelCommand::ToNextPhase);
  phase->Play();
}

void LaunchLevelCommand::ToNextPhase() {
  if (!currentLevelPhase_) return;
  // A phase that was skipped may still complete, and must not end its successor.
  currentLevelPhase_->OnComplete.Unsubscribe(this);
  currentLevelPhase_->End();
  const bool wasInWidget = levelData_->LevelPhases()[phaseId_]->isInWidget;
  // The entry just ended is read above, before the index moves on. In a level of 3 phases, ending
  // index 2 makes it 3, which marks the last.
  const bool wasLast = ++phaseId_ == std::ssize(levelData_->LevelPhases());
  if (!wasLast) InitializeCurrentPhase();
  if (wasInWidget) OnUpdateWidget(++widgetPhaseNumber_);
  if (!wasLast) return;
  currentLevelPhase_ = nullptr;
  // Comes before ClearPhases, because the finish command takes the toy out of its parent, and
  // clearing destroys the phases' nodes with all that is under them.
  Runtime::FinishGame();
  ClearPhases();
}

void LaunchLevelCommand::OnEpicDiscardHandler() {
  ClearPhases();
  Runtime::StartGame();
}

void LaunchLevelCommand::ClearPhases() {
  phaseId_ = 0;
  if (currentLevelPhase_) currentLevelPhase_->OnComplete.Unsubscribe(this);
  currentLevelPhase_ = nullptr;
  // The list is emptied before the loop, and phases whose nodes are already gone are passed over.
  for (ILevelPhase* phase : std::exchange(initializedPhases_, {})) {
    if (phase) phase->Clear();
  }
}

}  // namespace eggshelf
