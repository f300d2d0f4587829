/*
 * Evaluates values keyed over time: numbers along smooth cubic pieces, colours along straight
 * blends. The constructor works out one slope per key, which `Evaluate` combines with the two keys
 * around the time. Outside the keys the end values hold. Keys must be sorted by time.
 */
#include "engine/core/curve.h"

namespace eggshelf {
namespace {

template <class Key>
size_t FirstKeyAfter(const std::vector<Key>& keys, float time) {
  // A key exactly at `time` counts as passed, so the next key is strictly later and the span
  // between them is never zero, even where keys share a time.
  return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size(), 0.f) {
  if (keys_.size() < 2) return;
  const auto chord = [&](size_t from) {
    const float span = keys_[from + 1].time - keys_[from].time;
    return span > 0 ? (keys_[from + 1].value - keys_[from].value) / span : 0;
  };
  slopes_.front() = chord(0);
  slopes_.back() = chord(keys_.size() - 2);
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    // The harmonic mean is never steep enough to overshoot, and a peak stays flat.
    const float before = chord(i - 1);
    const float after = chord(i);
    // Chords of 1 and 3 give 1.5, not their average of 2.
    if (before * after > 0) slopes_[i] = 2 * before * after / (before + after);
  }
}

Curve Curve::EaseInOut(float from, float to) {
  Curve curve = Linear(from, to);
  curve.slopes_ = {0, 0};
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const size_t next = FirstKeyAfter(keys_, time);
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;
  const Key& a = keys_[next - 1];
  const Key& b = keys_[next];
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // With both slopes 0 only the first term remains: from 0 to 1, a quarter of the way gives
  // 0.15625.
  return LerpUnclamped(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (slopes_[next - 1] * (1 - t) - slopes_[next] * t);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const size_t next = FirstKeyAfter(keys, time);
  if (next == 0) return keys.front().color;
  if (next == keys.size()) return keys.back().color;
  const Key& a = keys[next - 1];
  const Key& b = keys[next];
  return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
}

}  // namespace eggshelf
