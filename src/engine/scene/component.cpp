/*
 * Calls a component's hooks as its own switch and its node's activity change. Both lead to
 * `Refresh`, which compares the wanted state with `running_` and calls a hook only where they
 * differ.
 */
#include "engine/scene/component.h"

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"

namespace eggshelf {

Component::~Component() { StopSequences(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Refresh();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (IsDoomed()) return {};
  if (!node_->IsActiveInHierarchy()) {
    LogWarning("{}: a sequence was not started, as the node is inactive", Path());
    return {};
  }
  return World::Current().sequences().Start(this, std::move(sequence));
}

void Component::StopSequences() {
  // The list is emptied first, so whatever a stop sets off does not alter the one being walked.
  for (SequenceHandle& sequence : std::exchange(sequences_, {})) sequence.Stop();
}

bool Component::IsDoomed() const { return doomed_ || (node_ && node_->IsDoomed()); }

std::string Component::Path() const {
  return fmt::format("{} ({})", node_ ? node_->Path() : "", TypeName(typeid(*this)));
}

void Component::Refresh() {
  if (!node_->IsActiveInHierarchy()) {
    StopSequences();
  } else if (!created_ && !IsDoomed()) {
    // Set before the hook, so a `SetEnabled` inside `Created` cannot create it twice. `run` is
    // worked out afterwards and heeds what the hook changed.
    created_ = true;
    Guarded(this, [&] { Created(); });
  }
  const bool run = created_ && enabled_ && node_->IsActiveInHierarchy();
  if (run == running_) return;
  // Also set before its hook, so a nested `Refresh` compares with the new state.
  running_ = run;
  if (run) World::Current().scene().Enlist(this);
  Guarded(this, [&] { run ? Enabled() : Disabled(); });
}

}  // namespace eggshelf
