/*
 * Runs started sequences as stacks of coroutines. Awaiting an inner sequence pushes it, and Resume
 * keeps working on the top of the stack until a wait is recorded in the run or the stack is empty.
 * ResumeDue later picks up the runs whose wait has ended, and drops the finished ones.
 */
#include "engine/scene/sequence_runner.h"

#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace eggshelf {
namespace {

// Frame times do not add up exactly; without this a wait could take one frame too many.
constexpr double kSlack = 1e-5;

}  // namespace

// An exception ends the whole run: an outer sequence cannot catch what an inner one throws, since
// Resume drives both.
void Sequence::promise_type::unhandled_exception() {
  LogCurrentException(run->owner);
  run->isOver = true;
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Wait wait) {
  run->isWaiting = true;
  run->waitKind = wait.kind;
  run->waitFrame = Time::Frame();
  run->deadline =
      (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
  run->condition = nullptr;
  return {};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Sequence&& inner) {
  run->Push(std::move(inner));
  return {};
}

Sequence::promise_type::Pause Sequence::promise_type::WaitFor(std::function<bool()> condition) {
  if (!run->isOver && condition()) return {.isOver = true};
  await_transform(NextFrame());
  // Set after the call above, which clears the condition.
  run->condition = std::move(condition);
  return {};
}

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->isOver;
}

void SequenceHandle::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

void SequenceRun::Push(Sequence sequence) {
  sequence.frame_.promise().run = this;
  stack.push_back(std::move(sequence));
}

void SequenceRun::Resume() {
  isExecuting = true;
  isWaiting = false;
  while (!isWaiting && !isOver && !owner->IsDoomed()) {
    const Sequence::Frame frame = stack.back().frame_;
    frame.resume();
    if (frame.done()) stack.pop_back();
    if (stack.empty()) isOver = true;
  }
  isExecuting = false;
  if (isOver) Stop();
}

void SequenceRun::Stop() {
  isOver = true;
  // A coroutine must not be destroyed while it runs; Resume calls this again once control is back.
  if (isExecuting) return;
  condition = nullptr;
  // Innermost first, and off the stack before a destructor can find its way back here.
  std::vector<Sequence> frames = std::move(stack);
  while (!frames.empty()) frames.pop_back();
}

bool SequenceRun::IsDue(Wait::Kind moment) const {
  if (isOver || isExecuting || owner->IsDoomed()) return false;
  if (waitKind == Wait::Kind::EndOfFrame || waitKind == Wait::Kind::Step) return waitKind == moment;
  // The frame check makes even a wait of 0 seconds last until the next frame.
  if (moment != Wait::Kind::Seconds || waitFrame == Time::Frame()) return false;
  const double now = waitKind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
  // With a deadline of 0.3, a clock at 0.299995 already counts as due.
  return condition ? condition() : now + kSlack >= deadline;
}

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
  // A copy, because the first steps may start another sequence and so move the elements of runs_.
  const auto run = runs_.emplace_back(std::make_shared<SequenceRun>());
  run->owner = owner;
  run->Push(std::move(sequence));
  // The owner must know the run before it begins: its first steps may deactivate the owner.
  std::erase_if(owner->sequences_, [](const SequenceHandle& handle) { return handle.IsDone(); });
  owner->sequences_.emplace_back(run);
  run->Resume();
  return SequenceHandle(run);
}

void SequenceRunner::ResumeDue(Wait::Kind moment) {
  // Runs started during the loop have had their first steps already and wait for the next call.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    SequenceRun& run = *runs_[i];
    try {
      if (run.IsDue(moment)) run.Resume();
    } catch (...) {
      // A condition that throws inside IsDue lands here; a throw in the coroutine itself goes to
      // unhandled_exception.
      LogCurrentException(run.owner);
      run.Stop();
    }
  }
  std::erase_if(runs_, [](const auto& run) { return run->isOver; });
}

}  // namespace eggshelf
