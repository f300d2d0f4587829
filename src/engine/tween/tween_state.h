#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace eggshelf {

/// What a `Tween` names. It is moved by `Seek`, so a timeline can drive it as the clock does.
struct TweenState {
  struct Child {
    float time = 0;
    std::shared_ptr<TweenState> state;
  };

  bool IsAlive() const { return !isKilled && target && !target->IsDoomed(); }
  /// With its delay and all its rounds; an endless tween counts as one round.
  float Length() const { return delay + duration * std::max(loops, 1); }
  /// Shows the state at this time since it was made. Going backward raises no completion.
  void Seek(double time);
  void Complete();

  Ref<const Object> target;
  std::function<tween::Motion()> begin;
  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  std::optional<Curve> easeCurve;
  int loops = 1;
  Loop loopMode = Loop::Restart;
  bool isRealTime = false;
  bool isSpeedBased = false;
  Event<> OnStart, OnUpdate, OnLoop, OnComplete;

  std::vector<Child> children;  // Of a timeline, in order of time.
  float lastChildTime = 0;
  bool isChild = false;

  double elapsed = 0;
  bool isStarted = false;
  bool isFinished = false;
  bool isKilled = false;

 private:
  void Start();
  void Show(int round, float fraction);
  void SeekChildren(float time);

  tween::Motion motion_;
  int round_ = 0;
  float childrenTime_ = -1;
};

}  // namespace eggshelf
