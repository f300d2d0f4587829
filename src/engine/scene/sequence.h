// Step sequences: timed behaviour written as a script, in a coroutine that a component owns.
//
//   Sequence Lid::Opening(float delay) {
//     co_await Seconds(delay);
//     co_await tween::Rotate(node(), kOpenAngles, 0.3f);
//     OnOpen();
//   }
//   StartSequence(Opening(1));
//
// Parameters go by value, and no capturing lambda is a coroutine: both would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eggshelf {

struct SequenceRun;

/// One pause of a sequence; made by the functions below.
struct Wait {
  enum class Kind { Seconds, RealSeconds, EndOfFrame, Step };

  Kind kind = Kind::Seconds;
  float seconds = 0;
};

/// Each of these lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Until the next physics step has been simulated.
inline Wait NextStep() { return {Wait::Kind::Step}; }

/// Waits until a condition holds, asking once a frame; no wait at all if it holds already.
/// Capture by reference: the sequence's variables outlive the wait.
template <class Condition>
class Until {
 public:
  explicit Until(Condition condition) : condition_(condition) {}
  bool IsDone() const { return condition_(); }

 private:
  Condition condition_;
};

/// A coroutine that has not begun. Start it on a component, or await it inside another sequence.
/// It can await a `Wait`, another `Sequence`, and anything with a `bool IsDone() const`.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct SequenceRun;
  explicit Sequence(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Sequence::promise_type {
  struct Pause {
    bool await_ready() const noexcept { return isOver; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}

    bool isOver = false;
  };

  Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Pause await_transform(Wait wait);
  Pause await_transform(Sequence&& inner);
  template <class Awaited>
  requires requires(const Awaited& awaited) { awaited.IsDone(); }
  Pause await_transform(const Awaited& awaited) {
    return WaitFor([awaited] { return awaited.IsDone(); });
  }
  Pause WaitFor(std::function<bool()> condition);

  SequenceRun* run = nullptr;
};

/// Names a started sequence, to stop or await it. An empty or stale handle is harmless.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }
  /// Stopped from inside itself, a sequence runs on to its next wait and is not resumed.
  void Stop();

 private:
  std::weak_ptr<SequenceRun> run_;
};

}  // namespace eggshelf
