/*
 * Keeps a list of tween states and moves the running ones along once a frame. Custom adds a state
 * to the Tweener and returns a Tween, which holds it weakly; the setters, Kill and Complete go
 * through With, which does nothing once the state is gone. A tween put into a timeline is marked
 * as a child: the Tweener drops it, and the timeline's Seek drives it from then on. States leave
 * the list only in the sweep at the end of Advance.
 */
#include "engine/tween/tween.h"

#include "engine/core/guard.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace eggshelf {
namespace {

/// Advances every tween once a frame, oldest first.
class Tweener {
 public:
  Tweener() {
    World::Current().Schedule(Stage::Tweens, [this] { Advance(); });
  }

  std::shared_ptr<TweenState> Add(Ref<const Object> target) {
    if (!target) ThrowEmptyRef(typeid(Object));
    tweens_.push_back(std::make_shared<TweenState>());
    tweens_.back()->target = target;
    return tweens_.back();
  }

  std::vector<Tween> Of(const Object* target) const {
    // Handles are copied out first, so callbacks raised by CompleteAll can add tweens without
    // disturbing its loop. Children are left out, as their timeline drives them.
    std::vector<Tween> found;
    for (const auto& tween : tweens_) {
      if (tween->target == target && IsRunning(*tween)) found.emplace_back(tween);
    }
    return found;
  }

  size_t Count() const { return tweens_.size(); }

 private:
  static bool IsRunning(const TweenState& tween) {
    return tween.IsAlive() && !tween.isFinished && !tween.isChild;
  }

  void Advance() {
    // Callbacks may add tweens, which can move the vector's storage: hence the index, and a count
    // taken beforehand, which leaves new tweens to the next frame. The reference stays good
    // because each state has its own place on the heap.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      TweenState& tween = *tweens_[i];
      if (!IsRunning(tween)) continue;
      tween.elapsed += tween.isRealTime ? Time::RealDelta() : Time::Delta();
      try {
        tween.Seek(tween.elapsed);
      } catch (...) {
        LogCurrentException(tween.target);
        tween.isKilled = true;
      }
    }
    // A doomed target may yet be moved to safety, so its tweens stay until it is really gone.
    std::erase_if(tweens_, [](const auto& tween) {
      return tween->isKilled || tween->isFinished || tween->isChild || !tween->target;
    });
  }

  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Ease(eggshelf::Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Ease(Curve curve) const {
  return With([&](TweenState& state) { state.easeCurve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, Loop mode) const {
  return With([&](TweenState& state) {
    // A negative count is endless if the duration is above 0; a count of 0 plays once, like 1.
    state.loops = count;
    state.loopMode = mode;
  });
}

Tween Tween::RealTime() const {
  return With([](TweenState& state) { state.isRealTime = true; });
}

Tween Tween::SpeedBased() const {
  return With([](TweenState& state) { state.isSpeedBased = true; });
}

Tween Tween::On(Event<> TweenState::*event, Ref<const Object> owner, Action action) const {
  return With([&](TweenState& state) {
    if (action) (state.*event).Subscribe(owner, std::move(action));
  });
}

Tween Tween::OnStart(Ref<const Object> owner, Action action) const {
  return On(&TweenState::OnStart, owner, std::move(action));
}

Tween Tween::OnUpdate(Ref<const Object> owner, Action action) const {
  return On(&TweenState::OnUpdate, owner, std::move(action));
}

Tween Tween::OnLoop(Ref<const Object> owner, Action action) const {
  return On(&TweenState::OnLoop, owner, std::move(action));
}

Tween Tween::OnComplete(Ref<const Object> owner, Action action) const {
  return On(&TweenState::OnComplete, owner, std::move(action));
}

void Tween::Kill() const {
  With([](TweenState& state) { state.isKilled = true; });
}

void Tween::Complete() const {
  With([](TweenState& state) { state.Complete(); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  // A finished tween can still be locked until the sweep, so its flag must be asked too.
  return state && state->IsAlive() && !state->isFinished;
}

Timeline::Timeline(Ref<const Object> target) : Tween(tween::Custom(target, 0, nullptr)) {
  // Show multiplies the eased progress by the duration to get the children's time, so another ease
  // bends the pace of the whole timeline.
  Ease(eggshelf::Ease::Linear);
}

Timeline Timeline::Append(Tween tween) const {
  // A 2 s tween and then a 1 s tween land at 0 and 2 and make the duration 3; a Join after them
  // starts at 2.
  With([&](TweenState& state) { Insert(state.duration, tween); });
  return *this;
}

Timeline Timeline::Join(Tween tween) const {
  With([&](TweenState& state) { Insert(state.lastChildTime, tween); });
  return *this;
}

Timeline Timeline::Insert(float time, Tween tween) const {
  const auto state = state_.lock();
  const auto child = tween.state_.lock();
  if (!state || !child) return *this;
  child->isChild = true;
  // upper_bound puts a child after those of equal time, so going forward the one added last writes
  // last.
  const auto place = std::ranges::upper_bound(state->children, time, {}, &TweenState::Child::time);
  state->children.insert(place, {time, child});
  state->lastChildTime = time;
  // The child's length is read once, here, so its delay and loops must be set before it goes in.
  state->duration = std::max(state->duration, time + child->Length());
  return *this;
}

Timeline Timeline::AppendInterval(float seconds) const {
  // Both end up at the end of the pause, so a Join after it starts there.
  With([&](TweenState& state) { state.lastChildTime = state.duration += seconds; });
  return *this;
}

Timeline Timeline::AppendCallback(Action action) const {
  With([&](TweenState& state) { Append(tween::DelayedCall(state.target, 0, action)); });
  return *this;
}

namespace tween {

Tween Custom(Ref<const Object> target, float duration, std::function<Motion()> begin) {
  const auto state = Service<Tweener>().Add(target);
  state->duration = std::max(duration, 0.f);
  state->begin = std::move(begin);
  return Tween(state);
}

Tween Float(Ref<const Object> owner, float from, float to, float duration,
            std::function<void(float)> set) {
  return To(
      owner, [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(Ref<const Object> owner, float delay, Action action) {
  // With no duration the tween ends the moment its delay does, and that completion is the call.
  return Custom(owner, 0, nullptr).Delay(delay).OnComplete(owner, std::move(action));
}

void KillAll(const Object* target) {
  for (const Tween& tween : Service<Tweener>().Of(target)) tween.Kill();
}

void CompleteAll(const Object* target) {
  for (const Tween& tween : Service<Tweener>().Of(target)) tween.Complete();
}

bool IsTweening(const Object* target) { return !Service<Tweener>().Of(target).empty(); }

size_t ActiveCount() { return Service<Tweener>().Count(); }

}  // namespace tween
}  // namespace eggshelf
