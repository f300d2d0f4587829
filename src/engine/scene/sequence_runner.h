#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace eggshelf {

class Component;

/// A started sequence, with the inner sequences that it is waiting for.
struct SequenceRun {
  void Push(Sequence sequence);
  /// Runs to the next wait or the end.
  void Resume();
  void Stop();
  bool IsDue(Wait::Kind moment) const;

  Ref<Component> owner;
  std::vector<Sequence> stack;
  bool isExecuting = false;
  bool isWaiting = false;
  bool isOver = false;

  Wait::Kind waitKind = Wait::Kind::Seconds;
  double deadline = 0;
  int64_t waitFrame = 0;
  std::function<bool()> condition;
};

/// Resumes the world's sequences, in the order in which they were started.
class SequenceRunner {
 public:
  SequenceHandle Start(Component* owner, Sequence sequence);
  /// `moment` is `Seconds` for the waits of an ordinary frame.
  void ResumeDue(Wait::Kind moment);

 private:
  std::vector<std::shared_ptr<SequenceRun>> runs_;
};

}  // namespace eggshelf
