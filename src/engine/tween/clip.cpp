/*
 * Collects what a clip moves, sets and calls into three lists, which `Animator` reads when it
 * plays. Each method appends and returns the clip, so calls can be chained.
 */
#include "engine/tween/clip.h"

namespace eggshelf {

Vec3 Clip::Track::Evaluate(float time) const {
  return {axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)};
}

Clip& Clip::AddTrack(Ref<Node> node, Part part, const Keys& keys) {
  Track& track = tracks_.emplace_back(Track{&*node, part});
  // Each axis gets its own curve, so angles are interpolated as plain numbers: from 0 to 720
  // degrees is two full turns.
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> axisKeys;
    for (const Key& key : keys) axisKeys.push_back({key.time, key.value[axis]});
    track.axes[axis] = Curve(std::move(axisKeys));
  }
  return *this;
}

Clip& Clip::Move(Ref<Node> node, const Keys& keys) { return AddTrack(node, kPosition, keys); }

Clip& Clip::Turn(Ref<Node> node, const Keys& keys) { return AddTrack(node, kRotation, keys); }

Clip& Clip::Scale(Ref<Node> node, const Keys& keys) { return AddTrack(node, kScale, keys); }

Clip& Clip::Scale(Ref<Node> node, const Curve& uniform) {
  tracks_.push_back({&*node, kScale, {uniform, uniform, uniform}});
  return *this;
}

Clip& Clip::Active(Ref<Node> node, float from, float until) {
  // The linear curve passes the clip's time through to the test. The default `until` of 2 lies
  // beyond the end, so the node then stays active.
  return Value(node, Curve::Linear(),
               [=](float time) { node->SetActive(time >= from && time < until); });
}

Clip& Clip::Value(Ref<const Object> owner, Curve curve, std::function<void(float)> set) {
  values_.push_back({owner, std::move(curve), std::move(set)});
  return *this;
}

Clip& Clip::Call(float time, Ref<const Object> owner, Action action) {
  events_.push_back({time, owner, std::move(action)});
  return *this;
}

}  // namespace eggshelf
