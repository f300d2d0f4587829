// Tweens: values that move by themselves.
//
//   tween::Move(lid, target, 0.3f).Ease(Ease::InOutSine).OnComplete(this, [this] { Land(); });
//
// A tween names its target, runs on when that is deactivated, and dies with it, callbacks and
// all. It reads its start value when its delay ends. Of two that drive one value, the newer wins.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace eggshelf {

struct TweenState;

enum class Loop {
  Restart,
  Yoyo,
  /// Each round goes on from where the one before ended.
  Incremental,
};

inline constexpr int kForever = -1;

/// Names a tween, to set it up, stop it or await it. An empty or finished one ignores every call.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Ease(eggshelf::Ease ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop mode = Loop::Restart) const;
  /// Runs on while the game is paused.
  Tween RealTime() const;
  /// The duration given is a speed instead: units, or degrees, a second.
  Tween SpeedBased() const;

  /// Callbacks add up. Each names its owner, as a subscription does, and ends with it.
  Tween OnStart(Ref<const Object> owner, Action action) const;
  Tween OnUpdate(Ref<const Object> owner, Action action) const;
  Tween OnLoop(Ref<const Object> owner, Action action) const;
  Tween OnComplete(Ref<const Object> owner, Action action) const;

  /// Stops where it is, without its callbacks.
  void Kill() const;
  /// Jumps to its end, with its callbacks. An endless tween stops at the end of its first round.
  void Complete() const;
  bool IsActive() const;
  bool IsDone() const { return !IsActive(); }

 protected:
  friend class Timeline;

  template <class Change>
  Tween With(Change change) const;
  Tween On(Event<> TweenState::*event, Ref<const Object> owner, Action action) const;

  std::weak_ptr<TweenState> state_;
};

/// Tweens, pauses and calls laid out in time and run as one tween, by default without an ease.
/// Fill it in the frame in which it is made.
class Timeline : public Tween {
 public:
  Timeline() = default;
  explicit Timeline(Ref<const Object> target);

  Timeline Append(Tween tween) const;
  /// Starts together with the one added last.
  Timeline Join(Tween tween) const;
  Timeline Insert(float time, Tween tween) const;
  Timeline AppendInterval(float seconds) const;
  /// The call is owned by the timeline's target.
  Timeline AppendCallback(Action action) const;
};

/// How a rotation gets to its angles.
enum class Turn {
  Shortest,
  /// Angle by angle from the present ones (each in [0, 360)), so it can go round and round.
  Full,
  /// By the angles, about the node's own axes.
  AboutOwnAxes,
  /// By the angles, about the world's axes (the parent's, for a local rotation).
  AboutOuterAxes,
};

namespace tween {

/// What a tween does once it has read its start value.
struct Motion {
  std::function<void(float progress)> apply;
  float distance = 0;  // For speed-based tweens.
};

/// The tween that all the others are made of: `begin` runs when the delay ends.
Tween Custom(Ref<const Object> target, float duration, std::function<Motion()> begin);

/// From what `get` gives to `to`, through `set`. `T` is a float, a vector or a colour.
template <class T, class Get, class Set>
Tween To(Ref<const Object> target, Get get, Set set, T to, float duration) {
  return Custom(target, duration, [=] {
    const T from = get();
    return Motion{[=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); },
                  glm::length(to - from)};
  });
}
/// A field of `owner`: `tween::Field(this, &valve_, 1.f, 0.3f)`.
template <class T>
Tween Field(Ref<const Object> owner, T* field, std::type_identity_t<T> to, float duration) {
  return To(
      owner, [field] { return *field; }, [field](T value) { *field = value; }, to, duration);
}
Tween Float(Ref<const Object> owner, float from, float to, float duration,
            std::function<void(float)> set);
Tween DelayedCall(Ref<const Object> owner, float delay, Action action);

Tween Move(Ref<Node> node, Vec3 to, float duration);
Tween MoveX(Ref<Node> node, float to, float duration);
Tween MoveY(Ref<Node> node, float to, float duration);
Tween MoveZ(Ref<Node> node, float to, float duration);
Tween LocalMove(Ref<Node> node, Vec3 to, float duration);
Tween LocalMoveX(Ref<Node> node, float to, float duration);
Tween LocalMoveY(Ref<Node> node, float to, float duration);
Tween LocalMoveZ(Ref<Node> node, float to, float duration);
/// Arcs of this height over the straight way; linear unless given an ease.
Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float duration);
/// From where it is through the world points, in straight lines or in a smooth curve.
Tween FollowPath(Ref<Node> node, std::vector<Vec3> points, float duration, bool smooth = false);

Tween Rotate(Ref<Node> node, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween Rotate(Ref<Node> node, Quat to, float duration);
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float duration, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Node> node, Quat to, float duration);

Tween Scale(Ref<Node> node, Vec3 to, float duration);
Tween Scale(Ref<Node> node, float to, float duration);
Tween ScaleY(Ref<Node> node, float to, float duration);

/// Swings out by `punch` and settles where it began. `vibrato` is swings a second, `elasticity`
/// how far it swings back through the start, from 0 to 1.
Tween PunchScale(Ref<Node> node, Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);

/// Every tween with this target.
void KillAll(const Object* target);
void CompleteAll(const Object* target);
bool IsTweening(const Object* target);
size_t ActiveCount();

}  // namespace tween
}  // namespace eggshelf
