/*
 * Steps the enabled animators from one shared list. `Advance` first takes a transition, then moves
 * the time on, poses the nodes if something changed and lastly raises the events that were passed.
 * `Enter` is the one way into a state: it resets the time and records the pose from which the fade
 * starts.
 */
#include "engine/tween/animator.h"

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace eggshelf {

/// Advances the enabled animators once a frame.
class AnimatorList {
 public:
  AnimatorList() {
    World::Current().Schedule(Stage::Animators, [this] { Advance(); });
  }

  void Add(Animator* animator) {
    // An animator that is disabled and enabled again before the list is tidied is still in it; a
    // second entry would advance it twice a frame.
    if (!std::exchange(animator->isListed_, true)) animators_.push_back(animator);
  }

 private:
  void Advance() {
    // By index: a clip may activate further animators, which then show their first pose at once.
    for (size_t i = 0; i < animators_.size(); ++i) {
      // Copied out of the list, which may grow and move its entries during `Advance`.
      Animator* animator = animators_[i];
      if (!animator || !animator->IsActiveAndEnabled() || animator->IsDoomed()) continue;
      Guarded(animator, [&] { animator->Advance(); });
    }
    // Entries go only after the loop, so its indexes hold. Clearing `isListed_` lets `Enabled` add
    // the animator again.
    std::erase_if(animators_, [](Animator* animator) {
      if (animator) animator->isListed_ = animator->IsActiveAndEnabled();
      return !animator || !animator->isListed_;
    });
  }

  std::vector<Ref<Animator>> animators_;
};

Animator::Bone::Values Animator::Bone::Read() const {
  return {node->localPosition(), node->localRotation(), node->localScale()};
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0 : found->second;
}

void Animator::Play(const std::string& name) {
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) throw Error("{} has no state \"{}\"", Path(), name);
  Enter(found - states.begin());
}

const Animator::State& Animator::CurrentState() const {
  if (states.empty()) throw Error("{} has no states", Path());
  return states[state_];
}

void Animator::Created() {
  for (const State& state : states) {
    for (const Clip::Track& track : state.clip.tracks_) {
      const auto moves = [&](const Bone& bone) { return bone.node == track.node; };
      // One bone per node, however many tracks and states move it, so that all of them share one
      // rest pose.
      if (!track.node || std::ranges::any_of(bones_, moves)) continue;
      Bone& bone = bones_.emplace_back(Bone{track.node});
      bone.rest = bone.Read();
    }
  }
}

void Animator::Enabled() {
  if (states.empty()) return;
  Enter(0);
  // Undoes the fade that `Enter` began, so the first pose shows in full at once.
  fadeLeft_ = 0;
  Service<AnimatorList>().Add(this);
}

void Animator::Enter(size_t state) {
  state_ = state;
  time_ = 0;
  // No shown time is -1, so the first frame of a state always poses. `faded` is read from the
  // nodes as they stand, so a fade cut short goes on without a jump.
  shownTime_ = -1;
  isFresh_ = true;
  fadeLeft_ = states[state].fade;
  for (Bone& bone : bones_) {
    if (bone.node) bone.faded = bone.Read();
  }
}

void Animator::TakeTransition() {
  const State& current = states[state_];
  for (size_t i = 0; i < states.size(); ++i) {
    const State& state = states[i];
    if (!state.from.empty() && std::ranges::count(state.from, current.name) == 0) continue;
    // The first match in the order of `states` wins. Erasing both tests the trigger and uses it
    // up. A trigger may restart the current state, but its own bool may not, or it would start
    // anew each frame.
    if (triggers_.erase(state.trigger) || (i != state_ && GetBool(state.whileBool)))
      return Enter(i);
  }
  // A state with a bool ends when the bool turns false, even in mid-clip. This looks at the time
  // of the frame before, so a clip's last pose is shown before `next` begins.
  const bool isOver =
      current.whileBool.empty() ? !current.loops && time_ >= 1 : !GetBool(current.whileBool);
  if (isOver && !current.next.empty()) Play(current.next);
}

void Animator::Advance() {
  TakeTransition();
  const State& state = states[state_];
  // Just below 0 on the first frame, so that an event at time 0 counts as passed.
  const float before = std::exchange(isFresh_, false) ? -1e-6f : time_;
  if (!state.timeParameter.empty()) {
    time_ = Clamp01(GetFloat(state.timeParameter));
  } else {
    // With a frame of 0.02 s and a clip of 0.4 s the time grows by 0.05. A loop's time runs on
    // beyond 1, which `RaiseEvents` needs to tell the rounds apart.
    time_ += Time::Delta() * speed / std::max(state.clip.length_, 1e-4f);
    if (!state.loops) time_ = Clamp01(time_);
  }

  const float shown = state.loops ? Repeat(time_ + GetFloat(state.offsetParameter), 1) : time_;
  if (shown != shownTime_ || fadeLeft_ > 0) {
    shownTime_ = shown;
    fadeLeft_ = std::max(fadeLeft_ - Time::Delta(), 0.f);
    // With a fade of 0.08 s and frames of 0.02 s the blend goes 0.25, 0.5, 0.75, 1. A fade of 0
    // takes the other branch and never divides.
    Show(shown, fadeLeft_ > 0 ? 1 - fadeLeft_ / state.fade : 1);
  }
  RaiseEvents(before, time_);
}

void Animator::Show(float time, float blend) {
  for (Bone& bone : bones_) {
    if (bone.node) PoseBone(bone, time, blend);
  }
  // Values do not fade; they take the new clip's value at once.
  for (const Clip::ValueTrack& track : states[state_].clip.values_) {
    if (track.owner) track.set(track.curve.Evaluate(time));
  }
}

// What the clip does not key goes back to rest, and is then left alone for others to move.
void Animator::PoseBone(Bone& bone, float time, float blend) {
  Bone::Values pose = bone.rest;
  bool isKeyed[Clip::kPartCount] = {};
  for (const Clip::Track& track : states[state_].clip.tracks_) {
    if (track.node != bone.node) continue;
    const Vec3 value = track.Evaluate(time);
    if (track.part == Clip::kPosition) pose.position += value;
    if (track.part == Clip::kRotation) pose.rotation *= Euler(value);
    if (track.part == Clip::kScale) pose.scale *= value;
    isKeyed[track.part] = true;
  }
  // A part that the last clip moved and this one does not key is written toward rest until the
  // blend reaches 1. That write clears `isPosed`, and later frames leave the part alone.
  const auto isWritten = [&](Clip::Part part) {
    const bool written = isKeyed[part] || bone.isPosed[part];
    bone.isPosed[part] = isKeyed[part] || (written && blend < 1);
    return written;
  };
  if (isWritten(Clip::kPosition))
    bone.node->SetLocalPosition(Lerp(bone.faded.position, pose.position, blend));
  if (isWritten(Clip::kRotation))
    bone.node->SetLocalRotation(Slerp(bone.faded.rotation, pose.rotation, blend));
  if (isWritten(Clip::kScale)) bone.node->SetLocalScale(Lerp(bone.faded.scale, pose.scale, blend));
}

void Animator::RaiseEvents(float from, float to) {
  const State& state = states[state_];
  for (const Clip::ClipEvent& event : state.clip.events_) {
    // Finds the latest round in which a loop reached the event: for an event at 0.5 and a step
    // from 1.4 to 1.6, the round is 1 and the time 1.5, so it is raised. A step over several
    // rounds raises it once.
    const float round = state.loops ? std::max(std::floor(to - event.time), 0.f) : 0;
    const float time = event.time + round;
    if (from < time && time <= to && event.owner && !event.owner->IsDoomed()) {
      Guarded(event.owner, event.action);
    }
  }
}

}  // namespace eggshelf
