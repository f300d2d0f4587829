/*
 * Turns a time into the value a tween shows. Seek starts the tween when its delay is over, works
 * out the round and the fraction, and has Show ease and apply them; Show passes the time on to the
 * children, whose own Seek does the same. Callbacks may kill the tween, so IsAlive is asked again
 * after them.
 */
#include "engine/tween/tween_state.h"

namespace eggshelf {
namespace {

// Frame times do not add up exactly; without this a tween could take one frame too many.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenState::Start() {
  isStarted = true;
  OnStart();
  if (!IsAlive()) return;
  if (begin) motion_ = begin();
  if (isSpeedBased) duration = duration > 0 ? motion_.distance / duration : 0;
}

void TweenState::Seek(double time) {
  if (!IsAlive() || (!isStarted && time + kSlack < delay)) return;
  if (!isStarted) Start();
  if (!IsAlive()) return;

  const bool isEndless = loops < 0 && duration > 0;
  const bool isAtEnd = !isEndless && time + kSlack >= Length();
  if (isAtEnd && isFinished) return;
  isFinished = isAtEnd;

  const double rounds = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  // With 3 rounds of 2 s, time 6 gives rounds = 3, but the last round is number 2, shown at
  // fraction 1.
  const int round = isAtEnd ? std::max(loops, 1) - 1 : static_cast<int>(rounds);
  if (round > round_) {
    Show(round_, 1);
    // Rewinding clears isFinished in the children, so they can complete again in the next round.
    if (loopMode != Loop::Yoyo) SeekChildren(-1);
    round_ = round;
    if (IsAlive()) OnLoop();
  }
  round_ = round;
  if (IsAlive()) Show(round, isAtEnd ? 1 : static_cast<float>(rounds - round));
  if (IsAlive()) OnUpdate();
  if (IsAlive() && isAtEnd) OnComplete();
}

void TweenState::Complete() {
  if (!IsAlive() || isFinished) return;
  // Must come before Length is read, as Start may turn a speed into a duration.
  if (!isStarted) Start();
  loops = std::max(loops, 1);
  Seek(Length() + 1);
}

void TweenState::Show(int round, float fraction) {
  if (loopMode == Loop::Yoyo && round % 2) fraction = 1 - fraction;
  float progress = easeCurve ? easeCurve->Evaluate(fraction) : Eased(ease, fraction);
  if (loopMode == Loop::Incremental && children.empty()) progress += round;
  if (motion_.apply) motion_.apply(progress);
  SeekChildren(progress * duration);
}

void TweenState::SeekChildren(float time) {
  // Backward, the earliest child must have the last word.
  const bool isForward = time >= std::exchange(childrenTime_, time);
  for (size_t i = 0; i < children.size() && IsAlive(); ++i) {
    const Child& child = children[isForward ? i : children.size() - 1 - i];
    const float local = time - child.time;
    // Seek would show a started child at its start value even before its time, and so overwrite an
    // earlier child that drives the same value.
    if (!isForward || local + kSlack >= child.state->delay) child.state->Seek(local);
  }
}

}  // namespace eggshelf
